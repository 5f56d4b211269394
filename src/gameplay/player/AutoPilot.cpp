/*
 * Plays for the player by writing a simulated stick and a list of pressed buttons, which other
 * code reads. Each update picks targets from the closest pickups, marks the buttons of the notes
 * that are due, then steers towards the next lane or air note. The output is rebuilt from nothing
 * each time, so a press lasts one update unless it is cleared sooner.
 */
#include "gameplay/player/AutoPilot.h"

#include "engine/content/Fields.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

ENGINE_REGISTER(AutoPilot);

void AutoPilot::Describe(Engine::Fields& fields) {
    fields("steeringSpeed", steeringSpeed);
}

void AutoPilot::Setup(Ref<Tovrask::Player> owner) {
    player = owner;
    isEnabled = false;
    pressedEntityTypes.clear();
    SteerDirection = glm::vec2(0);
}

void AutoPilot::UpdateSimulatedInput() {
    if (!isEnabled)
        return;
    CollectTargets();
    pressedEntityTypes.clear();
    SteerDirection = glm::vec2(0);

    PressDueNotes();
    if (!nextLaneTargetPickup)
        return;
    if (player->steering->modeType == ModeType::Freefly)
        SteerToAirNote();
    else
        SteerToLane();
}

bool AutoPilot::IsWithinPerfectWindow(const Pickup& pickup) const {
    return std::abs(player->PlaybackTimeWithInputLatency() - pickup.Time()) <= player->Timing().PerfectWindow;
}

bool AutoPilot::GetIsPressing(EntityType entityType) const {
    return std::ranges::find(pressedEntityTypes, entityType) != pressedEntityTypes.end();
}

void AutoPilot::ClearIsPressing(EntityType entityType) {
    std::erase(pressedEntityTypes, entityType);
}

// Keeps two targets that may differ: the notes to press next, and the first note that has a place
// to steer to, which may come later than those.
void AutoPilot::CollectTargets() {
    const bool isFlying = player->steering->modeType == ModeType::Freefly;
    nextTimeEventPickups.clear();
    nextLaneTargetPickup = nullptr;
    for (const Ref<Pickup>& pickup : player->placePickups->ClosestTimablePickups()) {
        const EntityType type = pickup->entityType;
        if (!Pickup::IsPickupable(type) || pickup->isPickedUp)
            continue;
        // The first note that can still be taken sets the time. Others join only when their time
        // is exactly equal, so a chord is pressed as one.
        if (nextTimeEventPickups.empty() || pickup->Time() == nextTimeEventPickups.front()->Time())
            nextTimeEventPickups.push_back(pickup);
        if (!nextLaneTargetPickup &&
            (Pickup::IsLanePickup(type) || (isFlying && type == EntityType::PickupAir)))
            nextLaneTargetPickup = pickup;
    }
}

void AutoPilot::PressDueNotes() {
    // Notes in the list share one time, so testing the first is enough.
    if (nextTimeEventPickups.empty() || !IsWithinPerfectWindow(*nextTimeEventPickups.front()))
        return;
    for (const Ref<Pickup>& pickup : nextTimeEventPickups) {
        pressedEntityTypes.push_back(pickup->entityType);
        // Steering runs after this and may replace the direction when there is a lane or air
        // target.
        if (Pickup::IsTurnType(pickup->entityType))
            SteerDirection = {pickup->entityType == EntityType::PickupTurnLeft ? -1 : 1, 0};
    }
}

void AutoPilot::SteerToAirNote() {
    const Steering& steering = *player->steering;
    // The target may be a lane note, so the air note at the same time is looked up afresh.
    const Ref<Pickup> note = player->placePickups->FindPickupAtTime(nextLaneTargetPickup->Time(),
                                                                    std::array{EntityType::PickupAir});
    if (note && !note->isPickedUp)
        SteerDirection = (steering.FlightTarget(*note) - steering.shipTargetLocalPosition) * steeringSpeed;
}

void AutoPilot::SteerToLane() {
    const Steering& steering = *player->steering;
    // Positive when the note's lane number is the higher one. In the ring, a difference of 2
    // becomes 2 - laneCount, which points the other way.
    int lanes = nextLaneTargetPickup->pos.lane - steering.GetCurrentLane(steering.modeType);
    if (lanes == 0)
        return;
    // The lanes of the tunnel form a ring, so two steps one way are one step the other.
    if (steering.modeType == ModeType::Bounce)
        lanes = std::clamp(lanes, -1, 1);
    else if (std::abs(lanes) >= 2)
        lanes += lanes < 0 ? Walker::laneCount : -Walker::laneCount;
    SteerDirection = {lanes, 0};
}

} // namespace Vornhalt
