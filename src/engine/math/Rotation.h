#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

inline const glm::quat noRotation{1, 0, 0, 0};

/// Turns about z, then x, then y, by degrees.
glm::quat FromEuler(glm::vec3 degrees);
/// Each angle from 0 to below 360.
glm::vec3 ToEuler(const glm::quat& rotation);

/// No rotation for a zero axis.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

/// Points z along `forward` and y as near to `up` as it can be. No rotation for a zero `forward`.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = Axis::up);

/// The shortest rotation that turns one direction into the other.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

/// Both take the shortest way and clamp `t` to 0..1. `Lerp` is cheaper, `Slerp` turns at a steady rate.
glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t);
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);

/// The angle between two rotations in degrees, 0..180.
float Angle(const glm::quat& a, const glm::quat& b);

/// The matrix that scales, then rotates, then moves.
glm::mat4 ComposeMatrix(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale = glm::vec3(1));

} // namespace Engine
