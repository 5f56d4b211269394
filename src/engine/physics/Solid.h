#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"

#include <optional>
#include <variant>

namespace Engine {

struct Sphere {
    glm::vec3 center{0};
    float radius = 0;

    bool operator==(const Sphere&) const = default;
};

struct OrientedBox {
    glm::vec3 center{0};
    /// Half its size along each of its axes.
    glm::vec3 extents{0};
    glm::mat3 axes{1};

    bool operator==(const OrientedBox&) const = default;
};

using Solid = std::variant<Sphere, OrientedBox>;

glm::vec3 CenterOf(const Solid& solid);
Bounds BoundsOf(const Solid& solid);

/// Whether they touch now, or did at any moment while `a` came along `travel` in a straight line.
bool Overlap(const Solid& a, const Solid& b, glm::vec3 travel = glm::vec3(0));

/// How far along the ray it enters the solid; none when it misses it or starts inside.
std::optional<float> EntryDistance(const Ray& ray, const Solid& solid);

} // namespace Engine
