/*
 * Reads the player's score and song in each update and passes them to two meters and an animator.
 * Until `Setup` has given it a player, it does nothing.
 */
#include "gameplay/hud/widgets/HUDGauges.h"

#include "audio/song/MusicHandler.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "gameplay/hud/widgets/HUDMeter.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerScore.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDGauges);

namespace {

/// In whole meters a second.
constexpr float tierMeterSpeed = 4;
constexpr Engine::AnimatorName levelParameter = "Level";

} // namespace

void HUDGauges::Describe(Engine::Fields& fields) {
    fields("tierMeter", tierMeter);
    fields("songMeter", songMeter);
    fields("tierAnimator", tierAnimator);
}

void HUDGauges::OnUpdate() {
    if (!player)
        return;
    const PlayerLevelPump& pump = player->PlayerScore().ScoreTier;
    // Limits the speed of the fill: at 60 updates a second it moves by at most 4 / 60, about
    // 0.067, so a whole meter takes a quarter of a second, upwards or downwards.
    tierMeter->SetMeterState(Engine::MoveTowards(tierMeter->MeterState(), pump.GetProgress(),
                                                 tierMeterSpeed * Engine::Time::Delta()));
    tierAnimator->SetInteger(levelParameter, pump.CurrentLevel);

    // Without a song the meter keeps its last state. With a transition at 10, an end at 110 and
    // playback at 60, it stands at 0.5.
    if (const Ref<TimingWindow::MusicHandler>& song = player->musicHandler)
        songMeter->SetMeterState(Engine::InverseLerp(
            song->TransitionIntoSongAt(), song->MusicPlayer().SongEndTime(), song->PlaybackTime()));
}

} // namespace Vornhalt
