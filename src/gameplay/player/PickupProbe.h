#pragma once

#include "engine/physics/Collider.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

class Pickup;

/// The ship's trigger: reports what it touches that is tagged "Pickup" or "WorldCollider".
class PickupProbe final : public Engine::Component, public Engine::TriggerListener {
public:
    /// Only while the probe is enabled.
    Callback<void(Pickup&)> PickupEvent;
    Callback<void(Engine::Collider&)> Collision;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Vornhalt
