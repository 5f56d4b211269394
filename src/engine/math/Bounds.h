#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    static Bounds FromCorners(glm::vec3 min, glm::vec3 max) { return {(min + max) / 2.f, max - min}; }

    glm::vec3 Extents() const { return size / 2.f; }
    glm::vec3 Min() const { return center - Extents(); }
    glm::vec3 Max() const { return center + Extents(); }

    /// Grows to hold the point.
    void Encapsulate(glm::vec3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }

    /// The smallest upright box around this one after an affine transformation.
    Bounds Transformed(const glm::mat4& matrix) const {
        const glm::vec4 reach =
            glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
        return {glm::vec3(matrix * glm::vec4(center, 1)), glm::vec3(reach)};
    }
};

} // namespace Engine
