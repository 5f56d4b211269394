/*
 * Turns finger reports, which can come at any moment, into one `Touch` per finger and update.
 * `Report` only notes the latest position, a move and an ending; `Step` advances each finger by
 * one phase and rebuilds the list that readers see.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <utility>

namespace Engine {

void TouchTracker::Report(const FingerEvent& event) {
    // A finger that is ending takes no more reports, so the same host id can come down again while
    // the old touch still has its end to show.
    const auto known = std::ranges::find_if(
        fingers, [&](const Finger& finger) { return finger.hostId == event.finger && !finger.ending; });
    if (event.kind == FingerEvent::Kind::Down) {
        // A finger that comes down twice has been lifted unnoticed.
        if (known != fingers.end())
            known->ending = TouchPhase::Canceled;
        const Touch touch{
            .fingerId = LowestFreeId(), .position = event.position, .isMouse = event.finger == mouseFinger};
        fingers.push_back({event.finger, event.position, touch});
    } else if (known != fingers.end()) {
        known->latestPosition = event.position;
        if (event.kind == FingerEvent::Kind::Up)
            known->ending = TouchPhase::Ended;
        else
            known->movedTo = event.position;
    }
}

void TouchTracker::CancelAll() {
    // A finger that has already lifted keeps its `Ended`.
    for (Finger& finger : fingers)
        finger.ending = finger.ending.value_or(TouchPhase::Canceled);
}

void TouchTracker::Step() {
    touches.clear();
    for (Finger& finger : fingers) {
        finger.Step();
        touches.push_back(finger.touch);
    }
    // Finished fingers go only after their touch was copied, so the end is seen for one update and
    // the id is free afterwards.
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
}

void TouchTracker::Finger::Step() {
    // The first step leaves the touch as `Began`, even if the finger has moved or lifted since;
    // those reports wait for the next one.
    if (std::exchange(isNew, false))
        return;
    const std::optional<glm::vec2> move = std::exchange(movedTo, std::nullopt);
    // A finger that moves and lifts between two updates shows the move in the first and ends in the next, so
    // that a quick swipe is a swipe.
    const bool showsMoveFirst = ending == TouchPhase::Ended && move && *move != touch.position;
    // From (0, 0), a move to (30, 0) and a lift at (32, 0) show `Moved` by 30, then `Ended` by 2.
    const glm::vec2 position = showsMoveFirst ? *move : latestPosition;
    touch.delta = position - touch.position;
    touch.position = position;
    if (showsMoveFirst)
        touch.phase = TouchPhase::Moved;
    else
        touch.phase =
            ending.value_or(touch.delta == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
}

int TouchTracker::LowestFreeId() const {
    int id = 0;
    // With ids 0 and 2 in use, this gives 1.
    while (std::ranges::any_of(fingers, [id](const Finger& finger) { return finger.touch.fingerId == id; }))
        ++id;
    return id;
}

} // namespace Engine
