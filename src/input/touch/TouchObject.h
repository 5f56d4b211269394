#pragma once

#include "gameplay/chart/ModeType.h"

#include <glm/glm.hpp>

namespace Vornhalt {

/// What is known of one finger. Positions are in pixels.
struct TouchObject {
    enum class TouchPhase { Began, Hold, End };

    /// A finger that has just been put down.
    static TouchObject At(int touchID, glm::vec2 position) {
        return {touchID, TouchPhase::Began, position, position, position};
    }

    /// From where it was put down to where it is.
    glm::vec2 Drag() const { return currentTouchPosition - startTouchPosition; }

    int touchID = -1;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 startTouchPosition{0};
    glm::vec2 currentTouchPosition{0};
    glm::vec2 previousTouchPosition{0};

    /// It began a held note: that of `lane` in a Bounce section, that of `subLane` in a List section.
    bool holdingTouch = false;
    int lane = 0;
    SubLane subLane = SubLane::Lane0;
};

} // namespace Vornhalt
