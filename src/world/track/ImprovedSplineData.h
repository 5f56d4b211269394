#pragma once

#include "engine/math/Rotation.h"

namespace Vornhalt::Level {

/// A pose on the track: forward is the way of travel, up the track's up.
struct ImprovedSplineData {
    glm::vec3 Position{0};
    glm::quat Rotation = Engine::noRotation;

    /// The point that far to the right and up.
    glm::vec3 OffsetPosition(glm::vec2 offset) const { return Position + Rotation * glm::vec3(offset, 0); }
};

} // namespace Vornhalt::Level
