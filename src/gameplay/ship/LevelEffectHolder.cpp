/*
 * Switches a list of renderers and a list of particle systems on or off together.
 */
#include "gameplay/ship/LevelEffectHolder.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace Vornhalt {

ENGINE_REGISTER(LevelEffectHolder);

void LevelEffectHolder::Describe(Engine::Fields& fields) {
    fields("renderers", renderers);
    fields("particleSystems", particleSystems);
}

void LevelEffectHolder::SetActive(bool active) {
    for (const Ref<Engine::Renderer>& renderer : renderers)
        renderer->SetEnabled(active);
    for (const Ref<Engine::ParticleSystem>& system : particleSystems) {
        // Compares with the system's real state rather than a remembered one, so a system that has
        // run out by itself is started again by the next call with true.
        if (system->IsPlaying() == active)
            continue;
        if (active)
            system->Play();
        else
            system->Stop();
    }
}

} // namespace Vornhalt
