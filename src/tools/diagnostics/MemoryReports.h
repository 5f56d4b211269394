#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Vornhalt {

/// A table of what the allocator holds, a line a call, as comma-separated text in bytes.
class MemoryLogger final {
public:
    /// Adds a line named `tag`, and logs it.
    static void Log(std::string_view tag);
    /// Logs the whole table.
    static void Dump();
    static const std::string& Table();
};

/// Logs what the allocator holds, in MiB, once a second of real time.
class DebugProfiler final : public Engine::Component {
public:
    /// The line that it logs now.
    static std::string Report();
    /// The line that it logged last; empty before the first second.
    const std::string& LastReport() const { return lastReport; }

private:
    void OnUpdate() override;

    /// Real seconds.
    float lastSample = 0;
    std::string lastReport;
};

} // namespace Vornhalt
