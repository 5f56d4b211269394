/*
 * Decides on each update which section's spawn mode feeds the track. The current one generates
 * until its generator is exhausted, then the front of the queue takes over, even before that
 * section is activated. Both work on the same pending entities and generation state, so the track
 * runs on across the change. Setup has to give it a player first; until then updates do nothing.
 */
#include "gameplay/spawning/ModeSelector.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "gameplay/player/Player.h"
#include "gameplay/spawning/SpawnMode.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

bool IsSpent(Ref<SpawnMode> spawnMode) {
    // A section without a spawn mode counts as spent, so it does not hold up the queue.
    return !spawnMode || spawnMode->generator->isExhausted;
}

} // namespace

ENGINE_REGISTER(ModeSelector);

void ModeSelector::Setup(Ref<TimingWindow::MusicHandler> songClock, Ref<Tovrask::Player> owner) {
    musicHandler = songClock;
    player = owner;
    spawnData.Reset();
}

void ModeSelector::Cleanup() {
    currentMode.Cleanup();
    pregeneratedEntities.clear();
    futureModes.clear();
    spawnData.Reset();
}

void ModeSelector::AddFutureModeInTime(std::shared_ptr<ModeInTime> section) {
    section->SetTimeSpan();
    futureModes.push_back(std::move(section));
}

void ModeSelector::ActivateMode(const ModeInTime& section) {
    // Acts on the mode held at this moment, so it has to come before the copy below replaces it.
    currentMode.SetEnabled(false);
    section.SetTimeSpan();
    currentMode = section.mode;
    currentMode.SetEnabled(true);
    player->ChangedMode(currentMode, section.StartAtTime() + section.length);
}

void ModeSelector::SetStartingLaneRotation() {
    if (currentMode.modeType != ModeType::List || currentMode.hasAutoRotated || !currentMode.Spawn)
        return;
    currentMode.hasAutoRotated = true;
    TurnToFirstPickup(*currentMode.Spawn);
}

void ModeSelector::SetEndTimeForCurrentMode(double durationUntilLoopIsComplete) {
    currentMode.Spawn->generator->SetTimeSpan(musicHandler->PlaybackTime(), durationUntilLoopIsComplete);
}

void ModeSelector::OnUpdate() {
    if (!player)
        return;
    if (const Ref<SpawnMode> next = IsSpent(currentMode.Spawn) ? NextSpawnMode() : nullptr) {
        PrepareLaneFor(*next);
        next->GenerateAndSpawn(pregeneratedEntities, true, spawnData);
    } else if (currentMode.Spawn) {
        // Also reached when the current generator is exhausted and no section follows, so that
        // what is still pending gets spawned.
        currentMode.Spawn->GenerateAndSpawn(pregeneratedEntities, false, spawnData);
    }
}

Ref<SpawnMode> ModeSelector::NextSpawnMode() {
    // A section stays queued after it has become the current one. It leaves here, once its
    // generator is exhausted.
    if (!futureModes.empty() && IsSpent(futureModes.front()->mode.Spawn))
        futureModes.erase(futureModes.begin());
    return futureModes.empty() ? nullptr : futureModes.front()->mode.Spawn;
}

void ModeSelector::PrepareLaneFor(const SpawnMode& next) {
    const bool isTunnelHidden = currentMode.Spawn && (currentMode.modeType == ModeType::Bounce ||
                                                      currentMode.modeType == ModeType::Freefly);
    if (!isTunnelHidden || currentMode.hasAutoRotated)
        return;
    // Set whatever kind comes next, so the turn is considered once per current section.
    currentMode.hasAutoRotated = true;
    if (next.modeType == ModeType::List)
        TurnToFirstPickup(next);
}

void ModeSelector::TurnToFirstPickup(const SpawnMode& spawnMode) {
    player->walker->SetRotationLane(spawnMode.GetFirstColorPickupInMode(spawnData.lastGeneratedPickup), true);
}

} // namespace Vornhalt
