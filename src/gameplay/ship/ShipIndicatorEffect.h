#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class ParticleSystem;
}

namespace Vornhalt {

/// A burst of particles that switches its object off when it is over, and is then free to be used again.
class ShipIndicatorEffect final : public Engine::Component {
public:
    /// Its object must be active.
    void PlayParticles();

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Ref<Engine::ParticleSystem>> particleSystems;
    bool isPlayingParticleEffects = false;
};

} // namespace Vornhalt
