/*
 * Carries out the start, the course and the end of a boost. Activation stores the song time, and
 * UpdateBoost reads both curves at the time since then to set the walker's extra speed and the
 * camera's extra field of view. Once isBoosting is off, the same update lets both values fade, so
 * it has to keep running after the boost. Jump also reads the stored start time, to decide whether
 * a jump is a higher one.
 */
#include "gameplay/player/Boost.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "audio/items/AudioItem.h"
#include "audio/song/MusicHandler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/camera/Camera.h"
#include "flow/session/GlobalSettings.h"
#include "framework/time/GameTime.h"
#include "gameplay/feedback/GameplayEffectsTrigger.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/scoring/PlayerStatistics.h"
#include "input/RemapInputHelper.h"
#include "world/camera/GameCamera.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

// The player's setting is checked on each call, so turning vibration off stops further rumble from
// being asked for, even during a boost.
void Rumble(const Tovrask::Player& player) {
    constexpr float strength = 0.3f;
    if (Tovrask::GlobalSettings::Live().vibrationsEnabled)
        RemapInputHelper::SetVibration(*player.playerSetting, strength);
}

} // namespace

ENGINE_REGISTER(Boost);

void Boost::Describe(Engine::Fields& fields) {
    fields("SfxBoost", SfxBoost);
    fields("SfxBoostDeactivate", SfxBoostDeactivate);
    fields("SfxBoostReady", SfxBoostReady);
    fields("SfxBoostFill", SfxBoostFill);
    fields("SfxStrumComplete", SfxStrumComplete);
    fields("defaultSnapshot", defaultSnapshot);
    fields("speedCurve", speedCurve);
    fields("speedBoost", speedBoost);
    fields("fieldOfView", fieldOfView);
}

void Boost::ActivateBoost(Steering& steering) {
    Tovrask::Player& player = *steering.player;
    // This one field gates all three sounds: without it neither the loop nor the voice is played.
    if (SfxBoost) {
        IAudioProvider& audio = AudioModule::AudioProvider();
        audio.Play(SfxBoost->NameHash());
        audio.Play(AudioShortcut::SFX_BOOST_LOOP);
        audio.PlaySingleInstance(AudioShortcut::SFX_VO_JOYS);
    }
    isBoosting = true;
    // Song time, because UpdateBoost subtracts it from the playback time and Jump compares it with
    // the pickup time.
    boostStartedAtTime = player.musicHandler->PlaybackTime();

    player.gameplayEffectsTrigger->PlayBoost();
    player.PlayerStatistics().IncreaseBoostCounter();
    // Holds the score tier up for as long as the boost lasts; DeactivateBoost must run to lift
    // this again.
    player.PlayerScore().ScoreTier.DisableLevelDown = true;
    player.playerHUD->HideBoostReady();
    Rumble(player);
}

// Also runs when no boost is active, as Reset calls it unconditionally. Without playEffects it
// skips the closing sound and the mixer fade, but still stops the loop and the vibration and lets
// the tier drop again.
void Boost::DeactivateBoost(Tovrask::Player& player, bool playEffects) {
    AudioModule::AudioProvider().Stop(AudioShortcut::SFX_BOOST_LOOP);
    isBoosting = false;
    player.PlayerScore().ScoreTier.DisableLevelDown = false;
    player.gameplayEffectsTrigger->StopBoost(playEffects);
    if (playEffects && SfxBoostDeactivate) {
        AudioModule::AudioProvider().Play(SfxBoostDeactivate->NameHash());
        RestoreMixer(0.5f);
    }
    player.RemapPlayer().StopVibration();
}

void Boost::Reset(Tovrask::Player& player) {
    DeactivateBoost(player, false);
    // Before any song, so that no jump takes it for a boost that has just begun.
    boostStartedAtTime = -10;
    // The silent path above leaves the mixer alone, so it is restored here, with a shorter fade
    // than after a boost that was played out.
    RestoreMixer(0.1f);
}

void Boost::UpdateBoost(Steering& steering) {
    const Tovrask::Player& player = *steering.player;
    Walker& walker = *steering.walker;
    GameCamera& camera = *player.gameCamera;
    if (!isBoosting) {
        // Takes off a share of the rest equal to the frame time: with 0.02, a speed of 10 falls to
        // 9.8 and then to 9.604. The values approach 0 smoothly and do not snap back when the
        // boost ends.
        const float decay = GameTime::Instance().DeltaUpdate();
        walker.speedBoost = Engine::Lerp(walker.speedBoost, 0, decay);
        camera.adjustedFOV = Engine::Lerp(camera.adjustedFOV, 0, decay);
        return;
    }

    // The rumble is renewed on each update, but not while the music is silent.
    if (player.musicHandler->IsMusicPlaying())
        Rumble(player);
    // Taken from the song and not summed from frame times, so the curves keep step with the music.
    // With the default curves and speed, half a second in gives 0.5 * 10 = 5 units of speed and
    // half of fieldOfViewAmount.
    const auto seconds = static_cast<float>(player.musicHandler->PlaybackTime() - boostStartedAtTime);
    camera.adjustedFOV = fieldOfView.Evaluate(seconds) * fieldOfViewAmount;
    walker.speedBoost = speedCurve.Evaluate(seconds) * speedBoost;
}

void Boost::PlaySfx_BoostReady() const {
    PlayMeterSound(SfxBoostReady);
}

void Boost::PlaySfx_BoostFill() const {
    PlayMeterSound(SfxBoostFill);
}

// It takes the place of the sound of the note that filled the meter.
void Boost::PlayMeterSound(Sound sound) {
    constexpr float fadeSeconds = 0.05f;
    // With no sound set, the note's own sound is left to play on.
    if (!sound)
        return;
    IAudioProvider& audio = AudioModule::AudioProvider();
    audio.Stop(AudioShortcut::SFX_PICKUP_GOOD, fadeSeconds);
    audio.Stop(AudioShortcut::SFX_PICKUP_LAST_STAR, fadeSeconds);
    audio.PlaySingleInstance(sound->NameHash());
}

void Boost::PlayStrumComplete() const {
    if (SfxStrumComplete)
        AudioModule::AudioProvider().Play(SfxStrumComplete->NameHash());
}

void Boost::RestoreMixer(float fadeSeconds) const {
    if (defaultSnapshot)
        AudioModule::AudioProvider().SetSnapshot(defaultSnapshot->Mixer()->Name(), defaultSnapshot->Name(),
                                                 fadeSeconds);
}

void Boost::ChangeGroundEffect(Steering& steering, float groundFOV, float boostFOV, float baseShake) {
    // Only stored here; UpdateBoost applies it while a boost runs. The ground values go to the
    // camera straight away.
    fieldOfViewAmount = boostFOV;
    steering.player->gameCamera->AnimateGroundValues(groundFOV, 1, baseShake);
}

glm::vec3 Boost::GetClosestXY(std::span<const glm::vec3> availPositions, glm::vec3 localPosition) {
    // std::ranges::min must not be given an empty range.
    if (availPositions.empty())
        throw std::invalid_argument("There are no positions to choose the closest from");
    // Depth is dropped before measuring: from the origin, (0, 1, 50) is closer than (3, 0, 0), as
    // 1 is less than 9.
    return std::ranges::min(availPositions, {}, [&](glm::vec3 position) {
        return Engine::SquaredLength(glm::vec2(position - localPosition));
    });
}

} // namespace Vornhalt
