#pragma once

#include "engine/physics/Collider.h"
#include "framework/Vocabulary.h"

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

/// Changes the snow around a ship that enters its trigger.
class SnowTrigger final : public Engine::Component, public Engine::TriggerListener {
public:
    enum class SnowParticleType { None, Mountains, City };

    /// Nothing unless the player's ship has both kinds.
    static void SetParticles(Ref<Tovrask::Player> player, SnowParticleType type);

    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    SnowParticleType OnEnterSetActiveValue = SnowParticleType::None;
};

} // namespace Vornhalt
