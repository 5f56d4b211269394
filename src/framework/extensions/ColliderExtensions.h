#pragma once

#include <glm/glm.hpp>

namespace Engine {
class BoxCollider;
class SphereCollider;
} // namespace Engine

/// Whether a box and a sphere overlap now. The sphere's radius grows with its x scale alone.
namespace Vornhalt::ColliderExtensions {

/// An outcome, with the sphere as a gizmo draws it: in the world, less the offset of the box's centre.
struct DebugOverlap {
    bool overlaps = false;
    glm::vec3 spherePos{0};
    float sphereRadius = 0;
};

DebugOverlap OverlapsDebug(const Engine::BoxCollider& box, const Engine::SphereCollider& sphere);

inline DebugOverlap OverlapsDebug(const Engine::SphereCollider& sphere, const Engine::BoxCollider& box) {
    return OverlapsDebug(box, sphere);
}

inline bool Overlaps(const Engine::BoxCollider& box, const Engine::SphereCollider& sphere) {
    return OverlapsDebug(box, sphere).overlaps;
}

inline bool Overlaps(const Engine::SphereCollider& sphere, const Engine::BoxCollider& box) {
    return Overlaps(box, sphere);
}

} // namespace Vornhalt::ColliderExtensions
