#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// Where something smaller sits in a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// That place, from (0, 0) at the lower left to (1, 1) at the upper right.
inline glm::vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return glm::vec2(index % 3, index / 3) / 2.f;
}

} // namespace Engine
