/*
 * Turns judged pickups and crashes into sound, animation, particles and a ship tint. Pickup is the
 * main path: it stores the colour of a good coloured pickup, hands over to PlayHit or PlayMiss if
 * the audio profile is 0, and ends by tinting the ship. The stored pickupColor links these steps,
 * since TintParticles and TintShip both read it instead of taking a colour. Setup must have
 * supplied the player before a hit with sound or particles, or a crash, is played.
 */
#include "gameplay/feedback/PickupEffectTrigger.h"

#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/PlayerSetting.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/feedback/GameplayEffectsTrigger.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/PickupProbe.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/scoring/PlayerScore.h"
#include "input/RemapInputHelper.h"
#include "services/settings/LocalSettings.h"
#include "ui/indicators/MaterialsDatabase.h"
#include "world/camera/GameCamera.h"

namespace Vornhalt {

ENGINE_REGISTER(PickupEffectTrigger);

namespace {

constexpr float crashShakeSeconds = 0.2f;
constexpr float crashShakeSpeed = 3;
constexpr float crashShakeMagnitude = 1;
constexpr float crashVibration = 0.5f;
constexpr float crashVibrationSeconds = 0.3f;

/// The sound output that the log was last told of.
struct LoggedAudioProfile {
    // Empty until the first call, so that the first profile is logged whatever its value, 0
    // included.
    std::optional<int> profile;
};

// Logs changes only: calls with 0, 0, 1 write two lines, one for the first 0 and one for the 1.
void LogAudioProfileChange(int audioProfile) {
    std::optional<int>& logged = Engine::Global<LoggedAudioProfile>().profile;
    if (std::exchange(logged, audioProfile) != audioProfile)
        Engine::Log::Info("LocalSettings.Instance.audioProfile {}", audioProfile);
}

// An item that was not assigned is simply silent, so callers need no check of their own.
void PlaySound(const Ref<AudioItem>& item) {
    if (item)
        AudioModule::AudioProvider().Play(item->NameHash());
}

// Entries are used without a null check, so the lists given here must hold no empty references.
void PlayAll(std::span<const Ref<Engine::ParticleSystem>> systems) {
    for (const Ref<Engine::ParticleSystem>& system : systems)
        system->Play();
}

} // namespace

void PickupEffectTrigger::Describe(Engine::Fields& fields) {
    fields("TapNothing", TapNothing);
    fields("HitObstacleAudioSource", HitObstacleAudioSource);
    fields("PickupWrongAudioSource", PickupWrongAudioSource);
    fields("particlesEnabled", particlesEnabled);
    fields("PickupParticlesPlay", PickupParticlesPlay);
    fields("NeutralParticlesPlay", NeutralParticlesPlay);
    fields("PickupParticlesMaterials", PickupParticlesMaterials);
    fields("PickupParticlesSetStartColor", PickupParticlesSetStartColor);
    fields("PickupWrongParticlesPlay", PickupWrongParticlesPlay);
    fields("PickupWrongParticlesSetStartColor", PickupWrongParticlesSetStartColor);
    fields("animator", animator);
    fields("animatorPickupTriggerName", animatorPickupTriggerName);
    fields("animatorPickupWrongTriggerName", animatorPickupWrongTriggerName);
    fields("ShipPickupColorMaterial", ShipPickupColorMaterial);
    // Paired by index with the list above: entry i names the property of material i. Reordering
    // one list means reordering the other.
    fields("ShipPickupColorMaterialName", ShipPickupColorMaterialName);
    fields("playNeutralPickupEffect", playNeutralPickupEffect);
}

void PickupEffectTrigger::Pickup(bool isGood, Color effectColor, Vornhalt::Pickup& pickup, bool playSound) {
    // A kind without a colour of its own, such as a strum tap, leaves the latest one.
    if (isGood && Vornhalt::Pickup::HasColorIndex(pickup.pos.type)) {
        // Stored before any feedback starts, because PlayHit tints its particles with this value
        // during the same call.
        pickupColor = effectColor;
        pickupType = Vornhalt::Pickup::ConvertToColorIndex(pickup.pos.type);
    }

    // Read afresh for each pickup, so a changed setting takes effect from the next one.
    const int audioProfile = LocalSettings::Instance().audioProfile;
    LogAudioProfileChange(audioProfile);
    // Any other profile skips sound, animation and particles alike; only the ship tint below still
    // happens.
    if (audioProfile == 0) {
        if (isGood)
            PlayHit(pickup, playSound);
        else
            PlayMiss(pickup);
    }
    // Runs for misses too, which puts the colour of the last coloured catch on the ship again.
    TintShip();
}

void PickupEffectTrigger::PlayHit(Vornhalt::Pickup& pickup, bool playSound) {
    if (playSound) {
        const StarPickupData& stars = pickup.StarPickupData();
        // The battle handler is asked only about the last star of a set; for other pickups the
        // first test already settles it.
        const bool completesStarSet = stars.IsLastInSet && player->battleHandler->CanPickUpSet(stars);
        const int sound = player->audioModule->pickupSfxCollection.GetSfxAudioItemNameHash(pickup.pos.type,
                                                                                           completesStarSet);
        // This hash means that the collection has no sound for this kind of pickup.
        if (sound != Engine::noNameHash)
            AudioModule::AudioProvider().Play(sound);
    }
    // In this mode a hit is heard but has no animation or particles, which is why the sound comes
    // first.
    if (pickup.mode == ModeType::Freefly)
        return;

    TriggerAnimation(animatorPickupTriggerName);
    const int tier = player->PlayerScore().ScoreTier.CurrentLevel;
    // A strum has its own effect and leaves the particle systems below untouched.
    if (pickup.pos.type == EntityType::PickupStrum) {
        player->gameplayEffectsTrigger->CompletedStrum(tier);
    } else if (TintParticles(PickupParticlesSetStartColor)) {
        // The neutral systems all play together, but by tier only one does, capped at the last.
        // With three systems, tier 1 plays index 1 and tier 5 plays index 2. The check for an
        // empty list keeps that cap from becoming index -1.
        if (playNeutralPickupEffect)
            PlayAll(NeutralParticlesPlay);
        else if (!PickupParticlesPlay.empty())
            PickupParticlesPlay[std::min<int>(tier, std::ssize(PickupParticlesPlay) - 1)]->Play();
    }
}

void PickupEffectTrigger::PlayMiss(const Vornhalt::Pickup& pickup) {
    TriggerAnimation(animatorPickupWrongTriggerName);
    // Missing an optional pickup costs only the sound; the animation and particles still run.
    if (!pickup.isOptional)
        PlaySound(PickupWrongAudioSource);
    // These take the colour of the latest catch, not of the missed pickup, so a miss before the
    // first coloured catch shows no particles.
    if (TintParticles(PickupWrongParticlesSetStartColor))
        PlayAll(PickupWrongParticlesPlay);
}

// Shares the animation trigger of a miss but, unlike Pickup, does not look at the audio profile.
void PickupEffectTrigger::ExplodeShip() {
    TriggerAnimation(animatorPickupWrongTriggerName);
    PlaySound(HitObstacleAudioSource);
    player->gameplayEffectsTrigger->SpawnExplosionParticle(player->pickupProbe->Transform().Position());
    player->gameCamera->PlayCameraShake(crashShakeSeconds, crashShakeSpeed, crashShakeMagnitude);

    if (Tovrask::GlobalSettings::Live().vibrationsEnabled) {
        // The slot owns the timer, so that the pad also falls still when the ship is gone by then.
        PlayerSetting* const slot = player->playerSetting.get();
        // Starts at half strength and holds until the timer below sets it to 0, after 0.3 seconds.
        RemapInputHelper::SetVibration(*slot, crashVibration);
        DelayedAction::UnscaledTime().Delay(crashVibrationSeconds,
                                            {slot, [slot] { RemapInputHelper::SetVibration(*slot, 0); }});
    }
}

void PickupEffectTrigger::PlayTapNothing() {
    PlaySound(TapNothing);
}

// Types that are not pickups change nothing. For the others, PlayHit plays the tiered systems from
// now on instead of the neutral ones.
void PickupEffectTrigger::SetPickupEffectMaterial(EntityType type, ControlType controlType) {
    if (!Vornhalt::Pickup::IsPickup(type))
        return;
    playNeutralPickupEffect = false;
    for (const Ref<MaterialSwitcher>& switcher : PickupParticlesMaterials)
        if (switcher)
            switcher->SwitchMaterialRecursive(type, controlType);
}

void PickupEffectTrigger::TriggerAnimation(const std::string& name) {
    if (animator)
        animator->SetTrigger(name);
}

// Tints and decides in one step, so callers play their systems only if this returns true. Black
// doubles as the mark for "nothing coloured caught yet".
bool PickupEffectTrigger::TintParticles(const ParticleSystems& systems) const {
    if (!particlesEnabled || pickupColor == Color::black)
        return false;
    for (const Ref<Engine::ParticleSystem>& system : systems)
        system->startColor = pickupColor;
    // True even for an empty list: the systems to tint and those to play are separate lists, and
    // the second may have entries when the first has none.
    return true;
}

// An empty material is skipped but keeps its index, so later names still match. A material that is
// set needs a name at the same index, or at() throws.
void PickupEffectTrigger::TintShip() const {
    for (int i = 0; i < std::ssize(ShipPickupColorMaterial); ++i)
        if (const Ref<Engine::Material>& material = ShipPickupColorMaterial[i])
            material->SetColor(ShipPickupColorMaterialName.at(i), pickupColor);
}

} // namespace Vornhalt
