/*
 * Plays a player's jump, landing, boost and hold effects, and places pooled streaks and explosions
 * in the level. `Setup` must come first, since it stores the player and creates the pools that the
 * other methods use. During a boost, `OnUpdate` sends out pairs of streaks ahead of the ship,
 * spaced by the song, and hands finished particle systems back to their pool. `PlayBoost` and
 * `StopBoost` switch this through `isInBoost`.
 */
#include "gameplay/feedback/GameplayEffectsTrigger.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/pools/SceneObjectPool.h"
#include "framework/time/DelayedAction.h"
#include "framework/time/GameTime.h"
#include "gameplay/feedback/GameplayEffect.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerLevelPump.h"
#include "gameplay/ship/ShipMount.h"
#include "input/ControlTypeHelper.h"
#include "ui/indicators/MaterialsDatabase.h"
#include "world/camera/GameCamera.h"
#include "world/level/LayerUtil.h"
#include "world/level/LevelSceneRoot.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

ENGINE_REGISTER(GameplayEffectsTrigger);

namespace {

using TransformExtensions::SetLayerToThisAndChildren;

constexpr int streakVariant = 0;
constexpr int explosionVariant = 1;
/// How much further ahead the pair of streaks that ends a boost appears.
constexpr float lastStreakDistance = 20;
constexpr float pyroSeconds = 2.5f;
constexpr Engine::PropertyId tintId = "_TintColor";

// Goes through the whole hierarchy, since a child can loop even where its parent has no particle
// system.
void StopLooping(const Engine::Transform& effect) {
    if (const Ref<Engine::ParticleSystem> system = effect.Owner().GetComponent<Engine::ParticleSystem>())
        system->looping = false;
    for (const Ref<Engine::Transform>& child : effect.Children())
        StopLooping(*child);
}

} // namespace

// Defined here because the header only declares `SceneObjectPool`, and destroying the `unique_ptr`
// members needs the complete type.
GameplayEffectsTrigger::GameplayEffectsTrigger() = default;
GameplayEffectsTrigger::~GameplayEffectsTrigger() = default;

void GameplayEffectsTrigger::Describe(Engine::Fields& fields) {
    fields("JumpParticles", JumpParticles);
    fields("BoostParticles", BoostParticles);
    fields("StrumObjects", StrumObjects);
    fields("StrumCompletedParticles", StrumCompletedParticles);
    fields("OnBoostCameraShakeDuration", OnBoostCameraShakeDuration);
    fields("OnBoostCameraShakeSpeed", OnBoostCameraShakeSpeed);
    fields("OnBoostCameraShakeMagnitude", OnBoostCameraShakeMagnitude);
    fields("LandEffects", LandEffects);
    fields("OnLandCameraShakeDuration", OnLandCameraShakeDuration);
    fields("OnLandCameraShakeSpeed", OnLandCameraShakeSpeed);
    fields("OnLandCameraShakeMagnitude", OnLandCameraShakeMagnitude);
    fields("materialsDatabase", materialsDatabase);
    fields("ParticleTemplates", ParticleTemplates);
    fields("MultiplayerBoostPyro", MultiplayerBoostPyro);
    fields("interval", interval);
    fields("boostParticleOffset", boostParticleOffset);
    fields("boostSpawnZSpeed", boostSpawnZSpeed);
    fields("boostParticleSpawnDuration", boostParticleSpawnDuration);
}

// Can be called again for another player: the pools are kept, while layers and landing materials
// are set afresh. The player is stored first because `CreatePools` reads its level root.
void GameplayEffectsTrigger::Setup(Tovrask::Player& owner) {
    player = owner;
    SetLayerToThisAndChildren(Transform(), owner.Owner().layer);
    for (const Ref<Engine::Transform>& object : StrumObjects)
        SetLayerToThisAndChildren(*object, owner.Owner().layer);
    if (!particlePool)
        CreatePools();

    // Without this, a second `Setup` would list the same effects' materials twice.
    landEffectMaterials.clear();
    for (const Ref<GameplayEffect>& effect : LandEffects)
        for (const Ref<Engine::Renderer>& renderer :
             effect->Owner().GetComponentsInChildren<Engine::Renderer>())
            landEffectMaterials.push_back(renderer->OwnMaterial());

    HoldStrum(false);
    Reset();
}

// Each pool gets its variants before its own `Setup`. The pyro pool exists only when there is a
// pyro object, and `SpawnBoostParticle` chooses by that.
void GameplayEffectsTrigger::CreatePools() {
    poolContainer = Engine::SceneObject::Create("GameplayEffects", player->levelSceneRoot->Transform());
    particlePool = std::make_unique<SceneObjectPool<Engine::ParticleSystem>>();
    particlePool->variants = ParticleTemplates;
    particlePool->Setup(poolContainer->Transform());
    if (MultiplayerBoostPyro) {
        pyroFXpool = std::make_unique<SceneObjectPool<Engine::Transform>>();
        pyroFXpool->variants = {MultiplayerBoostPyro->Transform()};
        pyroFXpool->Setup(poolContainer->Transform());
    }
}

void GameplayEffectsTrigger::OnDestroy() {
    // The container hangs under the level's root and not under this object, so it has to be
    // destroyed separately.
    Engine::Destroy(poolContainer);
}

// Can run before `Setup`, when there is no pool yet. Pyros are not collected here; each goes back
// through the delay set in `TakePyro`.
void GameplayEffectsTrigger::Reset() {
    if (particlePool)
        particlePool->ReturnAllToPool();
    boostStartedAtTime = 0;
}

void GameplayEffectsTrigger::OnUpdate() {
    if (!particlePool)
        return;
    // Without templates nothing is streamed, even when there is a pyro to use instead.
    if (isInBoost && !ParticleTemplates.empty())
        StreamBoostStreaks();
    particlePool->PoolDeadParticleSystems();
}

void GameplayEffectsTrigger::HoldStrum(bool isHolding) {
    for (const Ref<Engine::Transform>& object : StrumObjects)
        object->Owner().SetActive(isHolding);
}

void GameplayEffectsTrigger::CompletedStrum(int playerLevel) {
    // With 4 tiers, 6 systems and `playerLevel` 2, the systems 2, 4 and 5 play: the one of the
    // tier and those past the last tier.
    for (int i = 0; i < std::ssize(StrumCompletedParticles); ++i)
        if (i == playerLevel || i >= PlayerLevelPump::LevelCount())
            StrumCompletedParticles[i]->Play();
}

void GameplayEffectsTrigger::PlayJump() {
    for (const Ref<Engine::ParticleSystem>& system : JumpParticles)
        system->Play();
    // A new jump cuts off the effects of the last landing.
    StopLand();
}

void GameplayEffectsTrigger::PlayLand(glm::vec3 position, int level, Color color, EntityType pickupColor) {
    // Only the colour changes; each material keeps its own alpha, so differences in transparency
    // between the effects survive.
    for (const Ref<Engine::Material>& material : landEffectMaterials)
        material->SetColor(tintId, color.WithAlpha(material->GetColor(tintId).a));

    const ControlType controlType = ControlTypeHelper::GetLastUsedControlType(player->RemapPlayer());
    // With a database, `pickupColor` must be a kind that has a colour, or `GetMaterial` throws
    // before any effect starts. Without one, the null material leaves the particles' own in place.
    const Ref<Engine::Material> newMaterial =
        materialsDatabase ? materialsDatabase->GetMaterial(controlType, pickupColor) : nullptr;
    for (const Ref<GameplayEffect>& effect : LandEffects)
        effect->PlayEffectAtPosition(position, level, newMaterial);
    player->gameCamera->PlayCameraShake(OnLandCameraShakeDuration, OnLandCameraShakeSpeed,
                                        OnLandCameraShakeMagnitude);
}

void GameplayEffectsTrigger::StopLand() {
    for (const Ref<GameplayEffect>& effect : LandEffects)
        effect->StopEffect();
}

void GameplayEffectsTrigger::PlayBoost() {
    boostStartedAtTime = GameTime::Instance().Time();
    // Song time starts over from 0 here, so the first pair appears once the song is more than one
    // interval in, usually at the next update.
    lastBoostParticleSpawn = 0;
    isInBoost = true;
    for (const Ref<Engine::ParticleSystem>& system : BoostParticles)
        system->Play();
    player->gameCamera->PlayCameraShake(OnBoostCameraShakeDuration, OnBoostCameraShakeSpeed,
                                        OnBoostCameraShakeMagnitude);
    player->shipMount->SetCurrentShipStreakEffectsVisible(true);
}

void GameplayEffectsTrigger::StopBoost(bool playEffects) {
    // The exchange ends the boost and tells whether there was one, so a second call sends no
    // further pair. The particles below are stopped either way.
    if (std::exchange(isInBoost, false) && playEffects)
        SpawnStreakPair(lastStreakDistance);
    for (const Ref<Engine::ParticleSystem>& system : BoostParticles)
        system->Stop();
}

// Uses two clocks: game time limits how long streaks are sent out, and song time spaces the pairs.
// At 0.5 seconds a beat, an interval of 0.1 beats is 0.05 seconds.
void GameplayEffectsTrigger::StreamBoostStreaks() {
    const double elapsed = GameTime::Instance().Time() - boostStartedAtTime;
    const TimingWindow::MusicHandler& song = *player->musicHandler;
    if (elapsed >= boostParticleSpawnDuration ||
        song.PlaybackTime() <= lastBoostParticleSpawn + interval * song.SecondsPerBeat)
        return;
    // Storing the current time, not the time the pair was due, means one pair at most per update
    // and no burst after a slow frame.
    lastBoostParticleSpawn = song.PlaybackTime();
    // The source runs ahead as the boost goes on: 1.5 seconds in, at a speed of 40, the pair
    // appears 60 units beyond the usual offset.
    SpawnStreakPair(boostSpawnZSpeed * static_cast<float>(elapsed));
}

// With the default offset and the ship at 100, the last pair of a boost lands at 100 + 10 + 20 =
// 130, with one streak at -7 and one at 7 across the track.
void GameplayEffectsTrigger::SpawnStreakPair(float extraDistance) {
    const float distance = player->walker->PosInSplineZ() + boostParticleOffset.z + extraDistance;
    for (const float side : {-boostParticleOffset.x, boostParticleOffset.x})
        SpawnBoostParticle({side, boostParticleOffset.y, distance});
}

// `offset.z` is the distance along the whole track, not from the ship; it selects the pose that
// the offset is then applied to.
void GameplayEffectsTrigger::SpawnBoostParticle(glm::vec3 offset) {
    const std::optional<Level::ImprovedSplineData> pose =
        Level::LevelPositionHelpers::GetCurrentOffsetPositionAndRotation(*player->walker->levelManager,
                                                                         offset.z);
    // Checked before anything is taken from a pool, so that a distance without a pose doesn't
    // leave an unplaced effect behind.
    if (!pose)
        return;
    Engine::Transform& streak = pyroFXpool ? TakePyro() : TakeStreak();
    // Set at each use, on the children too, from the player's index and not from the ship's layer
    // as in `Setup`.
    SetLayerToThisAndChildren(streak, LayerUtil::EntityLayer(player->Index()));
    streak.SetPositionAndRotation(pose->OffsetPosition(offset), pose->Rotation);
}

Engine::Transform& GameplayEffectsTrigger::TakeStreak() {
    Engine::Transform& streak = particlePool->GetOrCreateItem(streakVariant)->Transform();
    // A looping system would not finish by itself, and `OnUpdate` relies on finished systems to
    // refill the pool.
    StopLooping(streak);
    return streak;
}

// This pool holds transforms, not particle systems, so `PoolDeadParticleSystems` does not cover
// it; the pyro is returned after a fixed `pyroSeconds` instead.
Engine::Transform& GameplayEffectsTrigger::TakePyro() {
    const Ref<Engine::Transform> pyro = pyroFXpool->GetOrCreateItem(0);
    DelayedAction::Time().Delay(pyroSeconds, {this, [this, pyro] { pyroFXpool->ReturnToPool(pyro); }});
    return *pyro;
}

// Needs a second entry in `ParticleTemplates`. Unlike a streak, the explosion keeps its looping
// setting, so its template has to end by itself to be collected by `OnUpdate`; otherwise it stays
// out until `Reset`.
void GameplayEffectsTrigger::SpawnExplosionParticle(glm::vec3 worldPosition) {
    particlePool->GetOrCreateItem(explosionVariant)
        ->Transform()
        .SetPositionAndRotation(worldPosition, Engine::noRotation);
}

} // namespace Vornhalt
