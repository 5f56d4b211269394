/*
 * Collects the particle systems below it once, on start, and switches their emission together.
 */
#include "gameplay/hud/widgets/HUDParticleHandler.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDParticleHandler);

void HUDParticleHandler::Describe(Engine::Fields& fields) {
    fields("EmitAtStartup", EmitAtStartup);
}

void HUDParticleHandler::OnStart() {
    particleSystems = Owner().GetComponentsInChildren<Engine::ParticleSystem>();
    // Has to follow the search, as the switch loops over the list found there; a system added
    // later is not reached.
    EnableParticleEmission(EmitAtStartup);
}

void HUDParticleHandler::EnableParticleEmission(bool isEmitting) {
    for (const Ref<Engine::ParticleSystem>& system : particleSystems)
        system->emits = isEmitting;
}

} // namespace Vornhalt
