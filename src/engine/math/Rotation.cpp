/*
 * Converts rotations between Euler angles, axes, directions and matrices, and blends and compares
 * them. Directions are normalized first, and those too short to have a direction become zero,
 * which the functions test for or let fall through to no rotation.
 */
#include "engine/math/Rotation.h"

namespace Engine {
namespace {

/// Rounding noise just below 0 must read as 0, not as 360.
float WithinOneTurn(double radians) {
    constexpr double noise = 1e-4;
    const double degrees = glm::degrees(radians);
    // -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -noise ? degrees + 360 : std::max(0.0, degrees));
}

} // namespace

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 radians = degrees * radiansPerDegree;
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

glm::vec3 ToEuler(const glm::quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& forward = axes[2];
    // The length of the forward axis on the ground is never negative, so pitch stays within 90
    // degrees of level before it is wrapped.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WithinOneTurn(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    constexpr double vertical = 1e-5;
    if (level < vertical)
        return {pitch, WithinOneTurn(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WithinOneTurn(std::atan2(forward.x, forward.z)),
            WithinOneTurn(std::atan2(axes[0].y, axes[1].y))};
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    axis = Normalized(axis);
    return axis == glm::vec3(0) ? noRotation : glm::angleAxis(degrees * radiansPerDegree, axis);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    forward = Normalized(forward);
    const glm::vec3 right = Normalized(glm::cross(up, forward));
    // Happens when `up` is parallel to `forward` or either is zero, so there is no sideways axis
    // to build on.
    if (right == glm::vec3(0))
        return FromToRotation(Axis::forward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    constexpr float opposite = -0.999999f;
    // Opposite directions have a cross product near zero and so no axis. Any perpendicular one
    // will do; the x axis helps to find it unless `from` lies nearly along it.
    if (cosine < opposite)
        return AngleAxis(180, glm::cross(from, std::abs(from.x) < 0.9f ? Axis::right : Axis::up));
    // Normalizing halves the angle: at 90 degrees, 1 and a cross product of length 1 both become
    // 0.707, the cosine and sine of 45.
    return glm::normalize(glm::quat(1 + cosine, glm::cross(from, to)));
}

glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping the sign picks the shorter
    // way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    const glm::quat turn = glm::conjugate(a) * b;
    // The absolute value keeps the result at 180 or below, and the arctangent stays accurate for
    // tiny angles. Both rotations must have length 1.
    return 2 * std::atan2(glm::length(glm::vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) *
           degreesPerRadian;
}

glm::mat4 ComposeMatrix(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
            glm::vec4(position, 1)};
}

} // namespace Engine
