#pragma once

#include "engine/math/Rotation.h"

#include <array>
#include <span>
#include <vector>

/// The mathematics of cubic curves. A path holds three points a node: the node, its outgoing handle and the
/// next node's incoming one. The curve at `offset` is the four points from that index on, wrapping around.
namespace Vornhalt::BezierHelper {

using Path = std::span<const glm::vec3>;

inline glm::vec3 CubicPositionInPath(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    const float u = 1 - t;
    return u * (u * u) * p0 + u * u * 3 * t * p1 + t * t * (u * 3) * p2 + t * t * t * p3;
}
glm::vec3 CubicDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);

// Both give zero for an empty path or a negative offset.
glm::vec3 CubicPositionInPath(Path path, int offset, float t);
/// Clamps `t` to 0..1.
glm::vec3 CubicDerivative(Path path, int offset, float t);

/// From `p1` at 0 to `p2` at 1.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);

/// Eases from one node's rotation to the next's.
glm::quat RotationInPath(std::span<const glm::quat> rotations, int offset, float t);

float EaseInOutQuadZeroToOne(float t);
float EaseInOutQuad(float time, float start, float change, float duration);

/// The length of a stretch of a curve, as the sum of 100 chords. One that is not a number counts as 0.
float BeizerApproxLength(Path path, int offset, float fromT, float toT);

/// The first four points are the curve up to `t`; the last three, with the curve's end, are the rest.
std::array<glm::vec3, 6> SplitBezier(Path path, float t, int offset);

/// The parameter at which a curve has reached a length.
float FindSplitPosition(Path path, float wantedLength, float lengthOfCurve, int offset);
/// The same by walking the curve in hundredths; 1 when it is too short.
float FindSplitPosition_second(Path path, float wantedLength, int offset);

/// The path from `offset` on, cut anew into curves of one length and a rest. Each node that this adds gets
/// a rotation in `rotations`, where `rotOffset` is the first node's. Throws `std::invalid_argument` for a
/// length that is not above 0.
std::vector<glm::vec3> SplitBeizerToFixedLength(std::vector<glm::vec3> path,
                                                std::vector<glm::quat>& rotations, float wantedLength,
                                                int offset = 0, int rotOffset = 0);

} // namespace Vornhalt::BezierHelper
