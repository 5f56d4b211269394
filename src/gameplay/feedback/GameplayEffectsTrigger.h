#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class ParticleSystem;
} // namespace Engine

namespace Vornhalt {

class GameplayEffect;
class MaterialsDatabase;
template <class T>
class SceneObjectPool;

namespace Tovrask {
class Player;
}

/// The ship's effects for jumping, landing, boosting, holding notes and hitting obstacles.
class GameplayEffectsTrigger final : public Engine::Component {
public:
    GameplayEffectsTrigger();
    ~GameplayEffectsTrigger() override;

    void Describe(Engine::Fields& fields) override;

    void Setup(Tovrask::Player& owner);
    /// Takes back every streak and explosion.
    void Reset();

    void HoldStrum(bool isHolding);
    void CompletedStrum(int playerLevel);

    void PlayJump();
    /// At a local position, for that tier and in the colour and kind of the latest pickup.
    void PlayLand(glm::vec3 position, int level, Color color, EntityType pickupColor);
    void StopLand();

    void PlayBoost();
    /// `playEffects` sends off a last pair of streaks.
    void StopBoost(bool playEffects);
    /// `offset` is in track space.
    void SpawnBoostParticle(glm::vec3 offset);

    void SpawnExplosionParticle(glm::vec3 worldPosition);

private:
    using ParticleSystems = std::vector<Ref<Engine::ParticleSystem>>;

    void OnUpdate() override;
    void OnDestroy() override;

    void CreatePools();
    void StreamBoostStreaks();
    void SpawnStreakPair(float extraDistance);
    Engine::Transform& TakeStreak();
    Engine::Transform& TakePyro();

    ParticleSystems JumpParticles;
    ParticleSystems BoostParticles;
    std::vector<Ref<Engine::Transform>> StrumObjects;
    ParticleSystems StrumCompletedParticles; ///< One for each tier, then those for every tier.
    float OnBoostCameraShakeDuration = 1;
    float OnBoostCameraShakeSpeed = 10;
    float OnBoostCameraShakeMagnitude = 1;
    std::vector<Ref<GameplayEffect>> LandEffects;
    float OnLandCameraShakeDuration = 1;
    float OnLandCameraShakeSpeed = 10;
    float OnLandCameraShakeMagnitude = 1;
    Ref<MaterialsDatabase> materialsDatabase;
    ParticleSystems ParticleTemplates;             ///< The boost streak, then the explosion.
    Ref<Engine::SceneObject> MultiplayerBoostPyro; ///< In place of the boost streak.
    float interval = 0.1f;                         ///< Beats between two pairs of streaks.
    glm::vec3 boostParticleOffset{7, -3, 10};      ///< In track space.
    float boostSpawnZSpeed = 40;                   ///< How fast the streaks' source runs ahead of the ship.
    float boostParticleSpawnDuration = 2;

    Ref<Tovrask::Player> player;
    Ref<Engine::SceneObject> poolContainer;
    std::unique_ptr<SceneObjectPool<Engine::ParticleSystem>> particlePool;
    std::unique_ptr<SceneObjectPool<Engine::Transform>> pyroFXpool;
    std::vector<Ref<Engine::Material>> landEffectMaterials;
    double boostStartedAtTime = 0;     ///< Game time.
    double lastBoostParticleSpawn = 0; ///< Song time.
    bool isInBoost = false;
};

} // namespace Vornhalt
