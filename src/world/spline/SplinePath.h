#pragma once

#include "engine/math/Rotation.h"

#include <span>
#include <vector>

namespace Vornhalt {

/// A pose on a path that is all of one piece.
struct PositionAndOrientation {
    glm::vec3 position{0};
    glm::quat quaternion = Engine::noRotation;
};

/// The points, node rotations and length table of a closed chain of cubic curves, and the sampling on
/// them. A node has three points: itself, its outgoing handle and the next node's incoming one; the last
/// curve ends on the first point. The `Spline` component and the data-parallel pickup placement share it.
struct SplinePath {
    /// Entries of the length table a curve.
    static constexpr int precision = 20;
    static constexpr float precisionMultiply = 1.f / precision;

    std::vector<glm::vec3> pos;
    std::vector<glm::quat> rot;
    /// The length from the path's start to each twentieth of each curve; it never decreases.
    std::vector<float> accumulatedLengthsPrecision;
    /// By which distances wrap.
    float totalLength = 0;

    /// 3·K and 3·K + 1 points both make K curves.
    int CurveCount() const;

    /// The curve index in the integer part and the curve's parameter in the fraction. A distance wraps
    /// around `totalLength`; one beyond the table's last entry gives 0. `hint`, when given, is the table
    /// index of the previous lookup, from which a search at a greater distance goes on.
    float GetWrappedCurvePosition(float distance, int* hint = nullptr) const;

    /// Facing along the curve, with the up of the eased node rotation. A zero tangent faces forward unless
    /// `raw`, which also leaves the tangent's parameter unclamped.
    PositionAndOrientation PoseAt(int curve, float t, bool raw = false) const;
    PositionAndOrientation PoseAtDistance(float z, int* hint = nullptr) const;
    glm::vec3 PositionAt(float z, int* hint = nullptr) const;
    /// Moved by `offset.x` to the pose's right and by `offset.y` along its up; `offset.z` is the distance.
    PositionAndOrientation OffsetPose(glm::vec3 offset, int* hint = nullptr) const;
    /// The offset turned by `degrees` about the path, and the pose rolled with it.
    PositionAndOrientation RolledPose(glm::vec3 offset, float degrees, bool raw, int* hint = nullptr) const;

    /// Rebuilds the length table from the points, 100 chords a twentieth, and sets `totalLength`.
    void CalculateLengths();
    /// The distance of a point's node; 0 for an empty table.
    float NodeToZ(int node) const;
    /// The distance of the point on the path nearest to a world position: the nearest point's node, then
    /// three steps of search and a projection.
    float GetClosestZPositionToWorld(glm::vec3 position, int* hint = nullptr) const;
    void SearchClosestZToPosition(glm::vec3 worldPosition, float closestDistance, float& z, float step,
                                  int depth, int* hint) const;
    /// How far along the line from `p1` to `p2` the foot of `pt` lies, unclamped; 0 for a line of no length.
    static float ClosestPointToLine(glm::vec3 pt, glm::vec3 p1, glm::vec3 p2);
};

} // namespace Vornhalt
