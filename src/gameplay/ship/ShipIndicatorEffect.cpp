/*
 * Plays all particle systems below its object and deactivates the object once none is playing. The
 * inactive state is what marks it as free for reuse.
 */
#include "gameplay/ship/ShipIndicatorEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(ShipIndicatorEffect);

void ShipIndicatorEffect::OnCreate() {
    particleSystems = Owner().GetComponentsInChildren<Engine::ParticleSystem>();
}

void ShipIndicatorEffect::PlayParticles() {
    isPlayingParticleEffects = true;
    // The list already holds the nested systems, so letting each start its children would start
    // those twice.
    for (const Ref<Engine::ParticleSystem>& system : particleSystems)
        system->Play(Engine::Children::Skip);
}

void ShipIndicatorEffect::OnUpdate() {
    // The flag keeps an object that is active but has not been played yet from being switched off.
    if (!isPlayingParticleEffects || std::ranges::any_of(particleSystems, &Engine::ParticleSystem::IsPlaying))
        return;
    isPlayingParticleEffects = false;
    Owner().SetActive(false);
}

} // namespace Vornhalt
