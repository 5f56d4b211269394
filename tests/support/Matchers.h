#pragma once

#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <ostream>

namespace glm {

template <length_t size, class T>
void PrintTo(const vec<size, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < size; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

namespace Testing {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector but for float rounding.
inline auto IsNear(glm::vec3 expected) {
    return IsWithin(1e-3f, expected);
}

} // namespace Testing
