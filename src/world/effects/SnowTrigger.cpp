/*
 * Switches a ship's two snow emitters when an object tagged as the player enters the trigger,
 * using the type set in the trigger's field; other code can call the static setter directly.
 */
#include "world/effects/SnowTrigger.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipMount.h"
#include "world/level/Tags.h"

namespace Vornhalt {

ENGINE_REGISTER(SnowTrigger);

void SnowTrigger::SetParticles(Ref<Tovrask::Player> player, SnowParticleType type) {
    const Ref<ShipMount> ship = player ? player->shipMount : nullptr;
    if (!ship || !ship->SnowParticlesMountain || !ship->SnowParticlesCity)
        return;
    // Both are written on each call, so at most one emits: City turns the mountain snow off, and
    // None turns off both.
    ship->SnowParticlesMountain->emits = type == SnowParticleType::Mountains;
    ship->SnowParticlesCity->emits = type == SnowParticleType::City;
}

void SnowTrigger::Describe(Engine::Fields& fields) {
    fields("OnEnterSetActiveValue", OnEnterSetActiveValue);
}

void SnowTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().tag == Tags::player)
        SetParticles(other.Owner().GetComponentInParent<Tovrask::Player>(), OnEnterSetActiveValue);
}

} // namespace Vornhalt
