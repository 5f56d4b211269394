#pragma once

#include "framework/Vocabulary.h"
#include "gameplay/chart/ModeType.h"
#include "gameplay/chart/TimeField.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Fields;
}

namespace Vornhalt {

class SpawnMode;

/// A section's kind, and the spawn mode that plays it for one player.
struct ModeSet {
    /// Unset in an authored chart.
    Ref<SpawnMode> Spawn;
    /// Whether the walker has been turned to the section's first colour pickup.
    bool hasAutoRotated = false;
    ModeType modeType = ModeType::List;

    /// That of its kind.
    std::string Name() const;
    void SetSpawnInEditor(Ref<SpawnMode> spawnMode) { Spawn = spawnMode; }

    void Describe(Engine::Fields& fields);
};

/// One section of a chart. It lasts until the next one starts.
class ModeInTime {
public:
    /// The same mode set and start, with no length yet.
    std::shared_ptr<ModeInTime> Copy() const;

    double StartAtTime() const { return startTime.TotalSeconds(); }
    void SetStartAtTime(double seconds) { startTime.SetTime(seconds); }
    std::string Name() const { return mode.Name(); }

    /// None when start and kind are equal or both sections are null, or else what differs.
    static std::optional<std::string> IsEqual(const ModeInTime* a, const ModeInTime* b);

    void Describe(Engine::Fields& fields);

    ModeSet mode;
    TimeField startTime;
    /// In seconds. Not authored: it is set when the section is activated or queued.
    double length = 0;
};

} // namespace Vornhalt
