#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <string>
#include <string_view>

namespace Vornhalt {

/// A log written over the screen, line after line, for as long as the game runs. Its first use puts it in a
/// scene object of its own that outlives scene loads.
class ScreenLog final : public Engine::Component {
public:
    static void Log(std::string_view text);
    static void Clear();
    /// What it shows.
    static const std::string& Text();

private:
    struct Shared {
        std::string log;
        Ref<ScreenLog> instance;
    };
    static Shared& State();

    void OnUpdate() override;
};

} // namespace Vornhalt
