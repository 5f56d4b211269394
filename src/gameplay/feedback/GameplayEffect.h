#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Material;
class ParticleSystem;
} // namespace Engine

namespace Vornhalt {

/// Starts and stops some animators and particle systems together.
class GameplayEffect final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayEffect();
    /// Moves each of them to that local position first. The animators get the tier as "Level", and the
    /// particles the material, if there is one.
    void PlayEffectAtPosition(glm::vec3 position, int level, Ref<Engine::Material> newMaterial);
    void StopEffect();

private:
    std::vector<Ref<Engine::Animator>> animations;
    std::string ActivateTriggerName = "Activate";
    std::string DeactivateTriggerName = "Deactivate";
    std::vector<Ref<Engine::ParticleSystem>> particles;
};

} // namespace Vornhalt
