#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Animator;
}

namespace Vornhalt {

class ShipPickupStreakSettings;

/// One shape of the ship, for one kind of section.
class ShipVariant final : public PVBehaviour {
public:
    void TransformIn();
    void TransformOut() { Owner().SetActive(false); }
    /// Takes over the tier and the boost level that the other shows.
    void ApplySettings(const ShipVariant& other);

    /// Unset when it has none.
    Ref<Engine::Animator> GetShipAnimator() const { return shipAnimator; }
    /// Sets a trigger of its animator, and ends an update later.
    Routine TransformShip(std::string animationName);

    Ref<ShipPickupStreakSettings> streakSettings;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<Engine::Animator> shipAnimator;
};

} // namespace Vornhalt
