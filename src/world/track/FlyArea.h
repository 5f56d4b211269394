#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Fields;
}

namespace Vornhalt {

/// A keyframe of the corridor of free flight along a path that is all of one piece.
struct FlyArea {
    /// The distance along the path.
    float z = 0;
    float circleY = 0;
    float circleRadius = 0;
    float groundY = 0;
    /// Where pickups lie in the corridor.
    glm::vec2 pickup{0};

    /// -1, 0 or 1 as `a` lies before, at or after `b`. Not-a-number comes first.
    static int SortByZ(const FlyArea& a, const FlyArea& b);
    /// The keyframe at a distance, with the values of the nearer one beyond the two.
    static FlyArea InverseLerp(const FlyArea& a, const FlyArea& b, float z);
    /// The result's `z` is 0.
    static FlyArea Lerp(const FlyArea& a, const FlyArea& b, float t);

    void Describe(Engine::Fields& fields);
};

} // namespace Vornhalt
