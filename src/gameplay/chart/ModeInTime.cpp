/*
 * Ties a section of a chart to the spawn mode that plays it. `Setup` makes or reuses the spawn
 * mode, `SetEnabled` starts and stops it, `SetTimeSpan` hands the section's span to its generator,
 * and `Cleanup` deactivates and drops it. While no spawn mode is set, the last three leave
 * spawning alone.
 */
#include "gameplay/chart/ModeInTime.h"

#include "engine/content/Fields.h"
#include "flow/session/GameSession.h"
#include "flow/session/PlayerSetting.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/spawning/ModeFactory.h"
#include "gameplay/spawning/SpawnMode.h"

namespace Vornhalt {

std::string ModeSet::Name() const {
    return Engine::EnumName(modeType);
}

void ModeSet::Setup(Tovrask::Player& player, Tovrask::GameSession& gameSession,
                    Ref<TimingWindow::MusicHandler> musicHandler, bool useTiers) {
    // One that is already set is kept. The factory may also give none, and then nothing is set up.
    if (!Spawn)
        Spawn = player.modeFactory->CreateSpawnOfType(modeType,
                                                      player.playerSetting->playerGameSession->Difficulty);
    if (Spawn)
        Spawn->Setup(player, gameSession, musicHandler, gameSession.levelDefinition, useTiers);
}

void ModeSet::Cleanup() {
    if (Spawn)
        Spawn->OnDeactivate();
    Spawn = nullptr;
    hasAutoRotated = false;
}

void ModeSet::SetEnabled(bool enabled) const {
    if (!Spawn)
        return;
    Spawn->enabled = enabled;
    if (enabled)
        Spawn->OnActivated();
    else
        Spawn->OnDeactivate();
}

void ModeSet::Describe(Engine::Fields& fields) {
    fields("modeType", modeType);
}

std::shared_ptr<ModeInTime> ModeInTime::Copy() const {
    // A spawn mode that is set goes along by reference, so `Setup` on the copy would reuse it
    // instead of making one.
    return std::make_shared<ModeInTime>(ModeInTime{.mode = mode, .startTime = startTime});
}

void ModeInTime::SetTimeSpan() const {
    // Passes on `length` and `isLast` as they stand, so both must be set first.
    if (mode.Spawn)
        mode.Spawn->generator->SetTimeSpan(StartAtTime(), length, isLast);
}

std::optional<std::string> ModeInTime::IsEqual(const ModeInTime* a, const ModeInTime* b) {
    if (a == b)
        return std::nullopt;
    if (!a || !b)
        return "One part is null the other is not";
    if (a->StartAtTime() != b->StartAtTime())
        return "startTime";
    if (a->mode.modeType != b->mode.modeType)
        return "mode.modeType";
    return std::nullopt;
}

void ModeInTime::Describe(Engine::Fields& fields) {
    fields("mode", mode);
    fields("startTime", startTime);
}

} // namespace Vornhalt
