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

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt::Tovrask {
class GameSession;
class Player;
} // namespace Vornhalt::Tovrask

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

    /// Has the player's factory make a spawn mode unless there is one, and sets that up. The caller gives a
    /// new one an owner.
    void Setup(Tovrask::Player& player, Tovrask::GameSession& gameSession,
               Ref<TimingWindow::MusicHandler> musicHandler, bool useTiers);
    /// Lets go of the spawn mode.
    void Cleanup();
    void SetEnabled(bool enabled) const;

    void Describe(Engine::Fields& fields);
};

/// One section of a chart. It lasts until the next one starts.
class ModeInTime {
public:
    /// The same mode set and start, with no length yet.
    std::shared_ptr<ModeInTime> Copy() const;

    double StartAtTime() const { return startTime.TotalSeconds(); }
    void SetStartAtTime(double seconds) { startTime.SetTime(seconds); }
    /// Whether a note at `time` (in seconds) plays in a section that starts at `sectionStart` (in seconds),
    /// or in a later one. The spawn modes place a note by this and the score judges it by this, so both agree
    /// on the section of a note at a boundary.
    static bool StartsBy(double sectionStart, double time) {
        return time >= sectionStart - boundaryTolerance;
    }
    /// A section's start is kept in minutes and seconds and its end is a sum, so neither is exact: a note
    /// that much before a boundary is taken to lie on it.
    static constexpr double boundaryTolerance = 1e-6;
    std::string Name() const { return mode.Name(); }

    /// Has its generator, if it has one, cover it.
    void SetTimeSpan() const;
    void Cleanup() { mode.Cleanup(); }

    /// None when start and kind are equal or both sections are null, or else what differs.
    static std::optional<std::string> IsEqual(const ModeInTime* a, const ModeInTime* b);

    void Describe(Engine::Fields& fields);

    ModeSet mode;
    TimeField startTime;
    /// In seconds. Not authored: it is set when the section is activated or queued.
    double length = 0;
    /// Whether the song ends in it. Set together with `length`.
    bool isLast = false;
};

} // namespace Vornhalt
