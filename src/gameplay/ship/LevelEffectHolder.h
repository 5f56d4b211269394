#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Vornhalt {

/// Renderers and particle systems that are switched as one.
class LevelEffectHolder final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// What is already so is not restarted.
    void SetActive(bool active);

private:
    std::vector<Ref<Engine::Renderer>> renderers;
    std::vector<Ref<Engine::ParticleSystem>> particleSystems;
};

} // namespace Vornhalt
