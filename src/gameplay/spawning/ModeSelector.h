#pragma once

#include "engine/scene/Component.h"
#include "framework/UpdateOrders.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/chart/TrackEntity.h"
#include "gameplay/spawning/generators/GenerationTimeData.h"

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

/// Keeps one player's track filled: from the current section and, once that has given all it has, from the
/// next.
class ModeSelector final : public Engine::Component {
public:
    int UpdateOrder() const override { return UpdateOrders::modeSelector; }

    void Setup(Ref<TimingWindow::MusicHandler> songClock, Ref<Tovrask::Player> owner);
    void Cleanup();

    /// Queues the section after the current one.
    void AddFutureModeInTime(std::shared_ptr<ModeInTime> section);
    /// Makes the section the current one, and tells the player.
    void ActivateMode(const ModeInTime& section);
    /// In a List section, turns the tunnel at once to the face of the first note.
    void SetStartingLaneRotation();
    /// Has the current section generate for that many seconds from now.
    void SetEndTimeForCurrentMode(double durationUntilLoopIsComplete);

    /// A copy of the current section's.
    ModeSet currentMode;

private:
    void OnUpdate() override;
    /// The first queued section that has something left to generate.
    Ref<SpawnMode> NextSpawnMode();
    void PrepareLaneFor(const SpawnMode& next);
    void TurnToFirstPickup(const SpawnMode& spawnMode);

    Ref<TimingWindow::MusicHandler> musicHandler;
    Ref<Tovrask::Player> player;
    GenerationTimeData spawnData;
    /// Generated but not yet spawned, in order of time.
    std::vector<TrackEntity> pregeneratedEntities;
    std::vector<std::shared_ptr<ModeInTime>> futureModes;
};

} // namespace Vornhalt
