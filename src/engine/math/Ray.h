/*
 * Finds points along a line from its origin; nothing here normalizes the direction.
 */
#pragma once

#include <glm/glm.hpp>

namespace Engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; ///< Of length 1.

    glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
