#pragma once

#include <glm/glm.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one update. Every touch is seen as `Began` once and, in a later update, as `Ended` or (when
/// the focus is lost) `Canceled` once. A move just before the lift is seen as `Moved` in an update of its
/// own.
struct Touch {
    int fingerId = 0; ///< The lowest number that was free when it began.
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0}; ///< In pixels from the lower left corner.
    glm::vec2 delta{0};    ///< Since the last update.
    bool isMouse = false;  ///< The left mouse button, standing in for a finger.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace Engine
