#pragma once

#include "gameplay/hud/widgets/HUDElement.h"

namespace Engine {
class ParticleSystem;
}

namespace Vornhalt {

/// Switches the emission of the particle systems that are below it when it starts.
class HUDParticleHandler final : public HUDElement {
public:
    void Describe(Engine::Fields& fields) override;

    void EnableParticleEmission(bool isEmitting);

private:
    void OnStart() override;

    bool EmitAtStartup = false;
    std::vector<Ref<Engine::ParticleSystem>> particleSystems;
};

} // namespace Vornhalt
