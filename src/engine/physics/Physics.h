#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <limits>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0};
    float distance = 0;
};

namespace Physics {

/// The nearest enabled collider, trigger or not, that the ray enters as things stand now.
std::optional<RaycastHit> Raycast(const Ray& ray, float length = std::numeric_limits<float>::infinity(),
                                  LayerMask layers = LayerMask::Everything());

} // namespace Physics

} // namespace Engine
