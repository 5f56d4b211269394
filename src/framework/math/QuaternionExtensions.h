#pragma once

#include "engine/math/Rotation.h"

/// The axes of a rotation, which is not normalised first.
namespace Vornhalt::QuaternionExtensions {

inline glm::vec3 GetRightVector(const glm::quat& rotation) {
    return rotation * Engine::Axis::right;
}

inline glm::vec3 GetUpVector(const glm::quat& rotation) {
    return rotation * Engine::Axis::up;
}

inline glm::vec3 GetForwardVectorBasedOnRightAndUp(const glm::quat& rotation) {
    return glm::cross(GetRightVector(rotation), GetUpVector(rotation));
}

/// The point that far along the up axis, after rolling about the forward axis.
inline glm::vec3 RotateUpVectorAlongForwardVector(const glm::quat& rotation, float degrees, float distance) {
    return GetUpVector(rotation * Engine::AngleAxis(degrees, Engine::Axis::forward)) * distance;
}

} // namespace Vornhalt::QuaternionExtensions
