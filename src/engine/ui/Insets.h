#pragma once

#include "engine/math/Rect.h"

#include <string_view>

namespace Engine {

/// A distance inwards from each edge of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    /// Reads "all", "sides ends" or "left bottom right top".
    static Insets Parse(std::string_view text);

    glm::vec2 Min() const { return {left, bottom}; }
    glm::vec2 Max() const { return {right, top}; }
    glm::vec2 Total() const { return Min() + Max(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromCorners(rect.Min() + Min(), rect.Max() - Max()); }
};

} // namespace Engine
