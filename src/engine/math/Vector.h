#pragma once

#include "engine/math/Scalar.h"

#include <glm/glm.hpp>

namespace Engine {

/// Space is left-handed.
namespace Axis {
inline const glm::vec3 right{1, 0, 0};
inline const glm::vec3 up{0, 1, 0};
inline const glm::vec3 forward{0, 0, 1};
} // namespace Axis

template <glm::length_t size>
using Vector = glm::vec<size, float>;

/// The direction at length 1; zero for a vector too short to have one.
template <glm::length_t size>
Vector<size> Normalized(const Vector<size>& vector) {
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vector<size>(0);
}

template <glm::length_t size>
float SquaredLength(const Vector<size>& vector) {
    return glm::dot(vector, vector);
}

template <glm::length_t size>
Vector<size> LerpUnclamped(const Vector<size>& from, const Vector<size>& to, float t) {
    return from + (to - from) * t;
}

template <glm::length_t size>
Vector<size> Lerp(const Vector<size>& from, const Vector<size>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <glm::length_t size>
Vector<size> MoveTowards(const Vector<size>& current, const Vector<size>& target, float longestStep) {
    const float distance = glm::distance(current, target);
    return distance <= longestStep || distance == 0 ? target
                                                    : LerpUnclamped(current, target, longestStep / distance);
}

/// The angle between two directions in degrees, 0..180; 0 when either is zero.
template <glm::length_t size>
float Angle(const Vector<size>& a, const Vector<size>& b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    return lengths > 0 ? std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * degreesPerRadian : 0;
}

/// Applies an affine matrix to a point.
inline glm::vec3 MultiplyPoint(const glm::mat4& matrix, glm::vec3 point) {
    return glm::vec3(matrix * glm::vec4(point, 1));
}

/// Applies an affine matrix without its translation.
inline glm::vec3 MultiplyVector(const glm::mat4& matrix, glm::vec3 vector) {
    return glm::vec3(matrix * glm::vec4(vector, 0));
}

} // namespace Engine
