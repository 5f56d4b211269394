/*
 * Samples a closed chain of cubic curves by distance travelled. Every lookup by distance goes
 * through the length table, which turns a distance into a curve index and a parameter, and the
 * pose or position is then read from the points. `CalculateLengths` must therefore run after the
 * points change and before a lookup by distance. The way back, from a world position to a
 * distance, starts at the nearest point and refines the guess by sampling the path around it.
 */
#include "world/spline/SplinePath.h"

#include "world/track/spline/BezierHelper.h"

#include <cmath>

namespace Vornhalt {
namespace {

constexpr int pointsPerNode = 3;
/// The first step and the number of steps of the search for the nearest point.
constexpr float searchStep = 10;
constexpr int searchDepth = 3;
constexpr float searchShrink = 0.75f;

float SquaredDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

// A remainder of 1 is the closing copy of the first point and makes no curve: 6 and 7 points both
// give 2.
int SplinePath::CurveCount() const {
    const int count = static_cast<int>(pos.size());
    return (count - (count % pointsPerNode == 1 ? 1 : 0)) / pointsPerNode;
}

float SplinePath::GetWrappedCurvePosition(float distance, int* hint) const {
    if (totalLength <= 0)
        return 0;
    // The floor also wraps negative distances forwards: on a path of length 100, -5 becomes 95.
    const float d = distance - std::floor(distance / totalLength) * totalLength;
    const std::span<const float> table = accumulatedLengthsPrecision;
    const int size = static_cast<int>(table.size());
    int start = 0;
    // The hint is used only when the distance lies past its entry; otherwise, or when it is out of
    // range, the scan starts at 0. As the table never decreases, a hint alters the cost of a
    // lookup but not its result.
    if (hint && *hint >= 0 && *hint < size && d > table[*hint])
        start = *hint;
    for (int i = start; i < size; ++i) {
        // The strict comparison passes over steps of no length, so the division below never meets
        // a zero. Halfway through entry 25 the result is 25 / 20 + 0.5 * 0.05 = 1.275: curve 1,
        // parameter 0.275.
        if (d < table[i]) {
            const float previous = i == 0 ? 0 : table[i - 1];
            if (hint)
                *hint = i;
            return static_cast<float>(i) / precision +
                   (d - previous) / (table[i] - previous) * precisionMultiply;
        }
    }
    return 0;
}

PositionAndOrientation SplinePath::PoseAt(int curve, float t, bool raw) const {
    if (curve < 0 || pos.empty())
        return {};
    const int offset = curve * pointsPerNode;
    const glm::vec3 position = BezierHelper::CubicPositionInPath(pos, offset, t);
    const glm::quat base = BezierHelper::RotationInPath(rot, curve, t);
    glm::vec3 tangent;
    if (raw) {
        // Wraps by the number of points, so that the last curve finds its end at the first point.
        const auto at = [&](int i) { return pos[(offset + i) % pos.size()]; };
        tangent = BezierHelper::CubicDerivative(at(0), at(1), at(2), at(3), t);
    } else {
        tangent = BezierHelper::CubicDerivative(pos, offset, t);
    }
    tangent = Engine::Normalized(tangent);
    if (!raw && tangent == glm::vec3(0))
        tangent = Engine::Axis::forward;
    return {position, Engine::LookRotation(tangent, base * Engine::Axis::up)};
}

PositionAndOrientation SplinePath::PoseAtDistance(float z, int* hint) const {
    const float curvePosition = GetWrappedCurvePosition(z, hint);
    const int curve = static_cast<int>(std::floor(curvePosition));
    return PoseAt(curve, curvePosition - curve);
}

glm::vec3 SplinePath::PositionAt(float z, int* hint) const {
    const float curvePosition = GetWrappedCurvePosition(z, hint);
    const int curve = static_cast<int>(std::floor(curvePosition));
    return BezierHelper::CubicPositionInPath(pos, curve * pointsPerNode, curvePosition - curve);
}

namespace {

// Takes both axes from the pose's rotation and leaves `offset.z` alone, since the callers have
// already spent it as the distance.
void MoveAcross(PositionAndOrientation& pose, glm::vec3 offset) {
    if (offset.x != 0)
        pose.position += pose.quaternion * Engine::Axis::right * offset.x;
    if (offset.y != 0)
        pose.position += pose.quaternion * Engine::Axis::up * offset.y;
}

} // namespace

PositionAndOrientation SplinePath::OffsetPose(glm::vec3 offset, int* hint) const {
    PositionAndOrientation pose = PoseAtDistance(offset.z, hint);
    MoveAcross(pose, offset);
    return pose;
}

PositionAndOrientation SplinePath::RolledPose(glm::vec3 offset, float degrees, bool raw, int* hint) const {
    const glm::quat roll = Engine::AngleAxis(degrees, Engine::Axis::forward);
    const glm::vec3 rolled = roll * offset;
    const float curvePosition = GetWrappedCurvePosition(rolled.z, hint);
    const int curve = static_cast<int>(std::floor(curvePosition));
    PositionAndOrientation pose = PoseAt(curve, curvePosition - curve, raw);
    // The offset is already rolled, so it is applied in the unrolled frame. Rolling the pose first
    // would turn the offset twice.
    MoveAcross(pose, rolled);
    pose.quaternion = pose.quaternion * roll;
    return pose;
}

void SplinePath::CalculateLengths() {
    const int curves = CurveCount();
    accumulatedLengthsPrecision.assign(std::size_t(curves) * precision, 0);
    float total = 0;
    for (int k = 0; k < curves; ++k)
        for (int j = 0; j < precision; ++j) {
            total += BezierHelper::BeizerApproxLength(pos, k * pointsPerNode, j * precisionMultiply,
                                                      (j + 1) * precisionMultiply);
            // An entry holds the length at the end of its step, so entry 0 is already the length
            // of the first twentieth, and the last entry equals `totalLength`.
            accumulatedLengthsPrecision[k * precision + j] = total;
        }
    totalLength = total;
}

float SplinePath::NodeToZ(int node) const {
    if (accumulatedLengthsPrecision.empty())
        return 0;
    const int size = static_cast<int>(accumulatedLengthsPrecision.size());
    // Scales a point index to 20 entries for three points, rounding down: point 4 gives entry 26.
    // With 7 points the closing point 6 gives 40, which wraps to entry 0.
    return accumulatedLengthsPrecision[(node * precision / pointsPerNode) % size];
}

float SplinePath::GetClosestZPositionToWorld(glm::vec3 position, int* hint) const {
    int best = 0;
    // Handles take part too, though they may lie off the curve, so the winner is only a first
    // guess. On a tie the earlier point stays.
    for (int i = 1; i < std::ssize(pos); ++i)
        if (SquaredDistance(pos[i], position) < SquaredDistance(pos[best], position))
            best = i;
    float z = NodeToZ(best);
    SearchClosestZToPosition(position, SquaredDistance(PositionAt(z, hint), position), z, searchStep,
                             searchDepth, hint);
    return z;
}

// Each round tries ahead, then behind, and moves to the first that is nearer; only when neither is
// does the step shrink, from 10 to 7.5 and so on. `z` is not wrapped, so it can end below 0 or
// above `totalLength`.
void SplinePath::SearchClosestZToPosition(glm::vec3 worldPosition, float closestDistance, float& z,
                                          float step, int depth, int* hint) const {
    for (; depth > 0; --depth) {
        const float ahead = SquaredDistance(PositionAt(z + step, hint), worldPosition);
        if (closestDistance > ahead) {
            z += step;
            closestDistance = ahead;
            continue;
        }
        const float behind = SquaredDistance(PositionAt(z - step, hint), worldPosition);
        if (closestDistance > behind) {
            z -= step;
            closestDistance = behind;
        } else {
            step *= searchShrink;
        }
    }
    const glm::vec3 ahead = PositionAt(z + step, hint);
    const glm::vec3 behind = PositionAt(z - step, hint);
    // The line runs from ahead to behind, so 0 stands for `z + step`, 0.5 for `z` and 1 for `z -
    // step`. The clamp keeps the result between the two samples.
    const float s = Engine::Clamp01(ClosestPointToLine(worldPosition, ahead, behind));
    z = Engine::LerpUnclamped(z + step, z - step, s);
}

float SplinePath::ClosestPointToLine(glm::vec3 pt, glm::vec3 p1, glm::vec3 p2) {
    const glm::vec3 direction = p2 - p1;
    const float squaredLength = glm::dot(direction, direction);
    if (squaredLength == 0)
        return 0;
    // For a line from (0, 0, 0) to (4, 0, 0) and the point (1, 3, 0) this is 4 / 16 = 0.25.
    return glm::dot(pt - p1, direction) / squaredLength;
}

} // namespace Vornhalt
