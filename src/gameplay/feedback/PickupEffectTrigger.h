#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"
#include "input/ControlType.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Material;
class ParticleSystem;
} // namespace Engine

namespace Vornhalt {

class MaterialSwitcher;
class Pickup;

namespace Modules::AudioModules {
class AudioItem;
}

namespace Tovrask {
class Player;
}

/// What the ship does when a pickup is caught or missed: its animation, particles, tint and sound.
class PickupEffectTrigger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Tovrask::Player& owner) { player = owner; }

    /// The feedback for one judged pickup. `playSound` is for those that do not sound on the beat by
    /// themselves.
    void Pickup(bool isGood, Color effectColor, Vornhalt::Pickup& pickup, bool playSound);
    /// The feedback for hitting an obstacle.
    void ExplodeShip();
    void PlayTapNothing();
    /// Gives the hit particles the look of that kind of pickup, if it is a coloured one.
    void SetPickupEffectMaterial(EntityType type, ControlType controlType);

    /// Of the latest coloured pickup that was caught; black before the first.
    Color pickupColor = Color::black;
    /// That pickup's colour index.
    int pickupType = 0;

private:
    using AudioItem = Modules::AudioModules::AudioItem;
    using ParticleSystems = std::vector<Ref<Engine::ParticleSystem>>;

    void PlayHit(Vornhalt::Pickup& pickup, bool playSound);
    void PlayMiss(const Vornhalt::Pickup& pickup);
    void TriggerAnimation(const std::string& name);
    /// False when no particles are to play.
    bool TintParticles(const ParticleSystems& systems) const;
    void TintShip() const;

    Ref<AudioItem> TapNothing;
    Ref<AudioItem> HitObstacleAudioSource;
    Ref<AudioItem> PickupWrongAudioSource;
    bool particlesEnabled = true;
    ParticleSystems PickupParticlesPlay; ///< By tier.
    ParticleSystems NeutralParticlesPlay;
    std::vector<Ref<MaterialSwitcher>> PickupParticlesMaterials;
    ParticleSystems PickupParticlesSetStartColor;
    ParticleSystems PickupWrongParticlesPlay;
    ParticleSystems PickupWrongParticlesSetStartColor;
    Ref<Engine::Animator> animator;
    std::string animatorPickupTriggerName;
    std::string animatorPickupWrongTriggerName;
    std::vector<Ref<Engine::Material>> ShipPickupColorMaterial;
    std::vector<std::string> ShipPickupColorMaterialName; ///< The property to tint in each of those.
    bool playNeutralPickupEffect = false;

    Ref<Tovrask::Player> player;
};

} // namespace Vornhalt
