#pragma once

#include "engine/scene/Component.h"
#include "framework/UpdateOrders.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/pickups/EffectEntity.h"

namespace Vornhalt::Level {
class LevelManager;
}

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class ModeSelector;
class ModesInTimeContainer;

/// Takes the player on its object through the sections of a chart, and lays out the gates between them.
class TimedModes final : public Engine::Component {
public:
    /// A section is activated this many seconds before it starts.
    static constexpr double CHANGE_MODE_AHEAD_TIME = 0.1;

    static GateType GetModeGateType(ModeType type);

    int UpdateOrder() const override { return UpdateOrders::timedModes; }

    /// Assigns a chart that has been set up for the player. Throws `std::invalid_argument`, and changes
    /// nothing, without a song clock or for a chart without sections.
    void SetModes(std::shared_ptr<Level::LevelManager> track, const ModesInTimeContainer& chart,
                  Ref<ModeSelector> selector, Ref<TimingWindow::MusicHandler> songClock, bool forceActivate);
    /// It then rests until it is given a chart again.
    void Cleanup();

    /// The section in force, or the first when none has started.
    int GetModeIndex(double time) const;
    /// Up to the next section, or to the end of the song.
    double GetModeLength(int index) const;
    /// In a section without a spawn mode the ship goes on as it was, and meets no notes.
    void ActivateModeIndex(int index);

    /// The chart's `StartTime`: what lies before it is the lead-in.
    double starttime = 0;
    /// When the section after the current one will be activated.
    double currentModeEndsAtTime = 0;

private:
    void OnUpdate() override;
    bool IsLast(int index) const { return index + 1 == std::ssize(modes); }
    void CreateGates();
    void RecordFreeflyZones();
    /// Gives the section its length.
    ModeInTime& Measure(int index);

    /// In order of time.
    std::vector<std::shared_ptr<ModeInTime>> modes;
    /// The next to activate.
    int modeIndex = 0;
    /// `modeIndex` as the latest activation left it.
    int lastActiveModeIndex = -1;
    bool noMoreModesToActivate = false;
    Ref<ModeSelector> modeSelector;
    Ref<TimingWindow::MusicHandler> musicHandler;
    Ref<Tovrask::Player> player;
    std::shared_ptr<Level::LevelManager> levelManager;
};

} // namespace Vornhalt
