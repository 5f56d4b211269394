/*
 * Sorts what enters the ship's trigger by tag; a pickup is sought on the parents too, and world
 * collisions are reported even while the probe is disabled.
 */
#include "gameplay/player/PickupProbe.h"

#include "gameplay/pickups/Pickup.h"

namespace Vornhalt {

ENGINE_REGISTER(PickupProbe);

void PickupProbe::OnTriggerEnter(Engine::Collider& other) {
    const Engine::SceneObject& touched = other.Owner();
    if (touched.tag == "Pickup" && IsEnabled()) {
        if (const Ref<Pickup> pickup = touched.GetComponentInParent<Pickup>())
            PickupEvent(*pickup);
    } else if (touched.tag == "WorldCollider") {
        Collision(other);
    }
}

} // namespace Vornhalt
