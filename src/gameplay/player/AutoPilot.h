#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class Pickup;

/// Steers in the player's place, and marks the buttons that are due. It takes no note itself, but while it is
/// on every hit is perfect and every hold is held.
class AutoPilot final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Ref<Tovrask::Player> owner);
    /// To be called before the steering reads its input. It does nothing while it is off.
    void UpdateSimulatedInput();

    bool IsWithinPerfectWindow(const Pickup& pickup) const;
    bool GetIsPressing(EntityType entityType) const;
    void ClearIsPressing(EntityType entityType);

    /// Whether it is flying. This is not the component's own flag.
    bool isEnabled = false;
    /// The stick that it holds.
    glm::vec2 SteerDirection{0};

private:
    void CollectTargets();
    void PressDueNotes();
    void SteerToAirNote();
    void SteerToLane();

    /// Deflection for each unit between the ship and the next note in free flight.
    float steeringSpeed = 0.1f;

    Ref<Tovrask::Player> player;
    std::vector<EntityType> pressedEntityTypes;
    /// The next notes, which share one time.
    std::vector<Ref<Pickup>> nextTimeEventPickups;
    Ref<Pickup> nextLaneTargetPickup;
};

} // namespace Vornhalt
