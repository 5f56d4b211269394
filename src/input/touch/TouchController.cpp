/*
 * Turns touches into collected pickups and steering. CheckInput fetches the active pickups, brings
 * the tracked fingers up to date and then acts on them: outside free flight a new finger taps and
 * a long enough drag swipes. The two Poll methods read the state it leaves behind, and UpdateEnd
 * drops the ended fingers, so it belongs after them.
 */
#include "input/touch/TouchController.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "flow/session/GlobalSettings.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

using Phase = TouchObject::TouchPhase;

/// A swipe may change lanes once a turn is this near.
constexpr float turnRollDistance = 2.5f;

} // namespace

ENGINE_REGISTER(TouchController);

void TouchController::Describe(Engine::Fields& fields) {
    fields("SwipeThreshold", SwipeThreshold);
    fields("FreeFlyDeadZone", FreeFlyDeadZone);
    fields("FreeFlyThreshold", FreeFlyThreshold);
}

void TouchController::CheckInput(Tovrask::Player& player) {
    tempPickups = player.placePickups->GetActivePickups();
    EndLostTouches();

    // In free flight touches are only recorded, for PollDirectionGameplay to read as a stick.
    // Pickups of that mode are collected by being in reach, without a tap.
    if (player.steering->modeType == ModeType::Freefly) {
        for (const Engine::Touch& touch : Engine::Input::Touches())
            Record(touch);
        for (const Ref<Pickup>& pickup : tempPickups)
            if (pickup->mode == ModeType::Freefly && player.steering->IsInReach(*pickup))
                player.steering->CollectInFlight(*pickup);
        return;
    }

    GuideToNextLane(player);
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        TouchObject& finger = Record(touch);
        // A finger in its first update can only tap, since IsSwipe asks for the Hold phase.
        if (finger.phase == Phase::Began)
            Tap(player, finger);
        else if (IsSwipe(finger))
            Swipe(player);
    }
}

void TouchController::UpdateEnd() {
    std::erase_if(touchObjects, [](const TouchObject& finger) { return finger.phase == Phase::End; });
}

void TouchController::Reset() {
    disableRoll = false;
    nextPickupCorrectLane = noLane;
    touchObjects.clear();
}

bool TouchController::PollStrumHoldForPickup(const Pickup& pickup, ModeType modeType) const {
    if (pickup.entityType != EntityType::PickupStrumHoldFiller)
        return false;
    // Matches on the field that Tap filled in when the hold was struck: the sub lane in List, the
    // lane in Bounce. In other modes nothing matches.
    const auto holder = std::ranges::find_if(touchObjects, [&](const TouchObject& finger) {
        return finger.holdingTouch && ((modeType == ModeType::List && finger.subLane == pickup.pos.Sublane) ||
                                       (modeType == ModeType::Bounce && finger.lane == pickup.pos.lane));
    });
    // An ended finger stays in the list until UpdateEnd, so its phase has to be tested for the
    // hold to stop at once.
    return holder != touchObjects.end() && holder->phase != Phase::End;
}

glm::vec2 TouchController::PollDirectionGameplay(bool freeFly) const {
    if (freeFly) {
        // The finger tracked longest is the stick, and the others are ignored. The dead zone
        // applies to the length of its drag, not to each axis.
        if (touchObjects.empty() || glm::length(touchObjects.front().Drag()) < FreeFlyDeadZone)
            return glm::vec2(0);
        // Each axis is scaled and clamped by itself: with a threshold of 60, a drag of (30, -90)
        // gives (0.5, -1), or (0.5, 1) with inverted controls.
        const glm::vec2 stick = glm::clamp(touchObjects.front().Drag() / FreeFlyThreshold, -1.f, 1.f);
        return {stick.x, Tovrask::GlobalSettings::Live().GetIsControlsInverted() ? -stick.y : stick.y};
    }
    // Outside free flight the answer is a direction of length 1, from the first finger that
    // swipes, and nothing while disableRoll is set.
    if (!disableRoll)
        for (const TouchObject& finger : touchObjects)
            if (IsSwipe(finger))
                return Engine::Normalized(finger.Drag());
    return glm::vec2(0);
}

TouchObject& TouchController::GetTouchObjectByID(int fingerID, glm::vec2 positionIfNew) {
    const auto known = std::ranges::find(touchObjects, fingerID, &TouchObject::touchID);
    if (known != touchObjects.end())
        return *known;
    return touchObjects.emplace_back(TouchObject::At(fingerID, positionIfNew));
}

TouchObject& TouchController::Record(const Engine::Touch& touch) {
    TouchObject& finger = GetTouchObjectByID(touch.fingerId, touch.position);
    // Engine finger ids are used again for later touches. Starting over keeps the positions and
    // the hold of an earlier finger from carrying over to the new one.
    if (touch.phase == Engine::TouchPhase::Began)
        return finger = TouchObject::At(touch.fingerId, touch.position);

    finger.phase = touch.IsOver() ? Phase::End : Phase::Hold;
    finger.previousTouchPosition = std::exchange(finger.currentTouchPosition, touch.position);
    return finger;
}

// Nobody reads the touches while the game is paused, so a finger can be gone without having been seen to end.
void TouchController::EndLostTouches() {
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    // Only marks the finger; UpdateEnd removes it, so the polls in between still see it as ended.
    for (TouchObject& finger : touchObjects)
        if (std::ranges::find(touches, finger.touchID, &Engine::Touch::fingerId) == touches.end())
            finger.phase = Phase::End;
}

bool TouchController::IsSwipe(const TouchObject& finger) const {
    return finger.phase == Phase::Hold && glm::length(finger.Drag()) >= SwipeThreshold;
}

void TouchController::GuideToNextLane(const Tovrask::Player& player) {
    // Lane and roll change together: a lane to go to allows swipes to steer, and noLane blocks
    // them.
    const auto guideTo = [this](int lane) {
        nextPickupCorrectLane = lane;
        disableRoll = lane == noLane;
    };
    if (player.steering->modeType != ModeType::List || tempPickups.empty())
        return guideTo(noLane);

    // The first pickup not yet taken that is a turn or belongs to List mode decides. When the loop
    // finds neither, both values stay as the last update left them.
    for (const Ref<Pickup>& pickup : tempPickups) {
        if (!Pickup::IsPickupable(pickup->entityType) || pickup->isPickedUp)
            continue;
        if (Pickup::IsTurnType(pickup->entityType)) {
            // At a distance of 3 the turn blocks swipes; at 2 it allows them and leaves
            // nextPickupCorrectLane alone.
            if (glm::distance(pickup->posInSpline, player.walker->PosInSpline()) > turnRollDistance)
                return guideTo(noLane);
            disableRoll = false;
            return;
        }
        if (pickup->pos.modeType == ModeType::List) {
            const int lane = pickup->pos.lane;
            // For a pickup in lane 2, a player out of position gets lane 2 and may swipe. Once in
            // position the guide is noLane, so further swipes do not carry the player off it.
            return guideTo(player.steering->IsInPosition(lane, ModeType::List, *pickup) ? noLane : lane);
        }
    }
}

void TouchController::Tap(Tovrask::Player& player, TouchObject& finger) {
    Steering& steering = *player.steering;
    const ScreenLocation location =
        ScreenLocationFromPosition(player, finger.currentTouchPosition, steering.modeType);
    // Takes the first match in the order of the active pickups. Turns are left out because Swipe
    // collects them.
    const auto tapped = std::ranges::find_if(tempPickups, [&](const Ref<Pickup>& pickup) {
        return steering.IsInReach(*pickup) && !Pickup::IsTurnType(pickup->entityType) &&
               CorrectLane(*pickup, location);
    });
    // A tap that matches no pickup has no effect.
    if (tapped == tempPickups.end())
        return;

    Pickup& note = **tapped;
    // Being in reach is enough to collect; whether it counts as a hit, and how far off the timing
    // was, are passed along.
    steering.CollectPickup(note, steering.WouldHit(note), steering.TimingError(note));
    // Only the start of a hold ties the finger to it. The lane or sub lane stored below is what
    // PollStrumHoldForPickup compares the fillers with.
    if (note.entityType != EntityType::PickupStrumHold)
        return;
    if (steering.modeType == ModeType::Bounce) {
        finger.holdingTouch = true;
        finger.lane = note.pos.lane;
    } else if (steering.modeType == ModeType::List) {
        finger.holdingTouch = true;
        finger.subLane = note.pos.Sublane;
    }
}

// A swipe in any direction takes the turn.
void TouchController::Swipe(Tovrask::Player& player) {
    Steering& steering = *player.steering;
    const auto turn = std::ranges::find_if(tempPickups, [&](const Ref<Pickup>& pickup) {
        return Pickup::IsTurnType(pickup->entityType) && steering.IsInReach(*pickup);
    });
    // Without a turn in reach nothing happens here; the swipe's direction still reaches steering
    // through PollDirectionGameplay.
    if (turn != tempPickups.end())
        steering.CollectPickup(**turn, steering.WouldHit(**turn), steering.TimingError(**turn));
}

} // namespace Vornhalt
