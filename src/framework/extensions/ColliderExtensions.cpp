/*
 * Tests a box against a sphere by bringing the sphere's centre into the box's axes and measuring
 * its gap to the nearest point of the box.
 */
#include "framework/extensions/ColliderExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace Vornhalt::ColliderExtensions {

DebugOverlap OverlapsDebug(const Engine::BoxCollider& box, const Engine::SphereCollider& sphere) {
    const Engine::Transform& frame = box.Transform();
    const glm::vec3 fromBoxCenter =
        sphere.Transform().TransformPoint(sphere.center) - frame.TransformPoint(box.center);
    const float radius = std::abs(sphere.Transform().WorldScale().x * sphere.radius);

    const glm::vec3 inBoxAxes = frame.InverseTransformDirection(fromBoxCenter);
    // The scale goes into the half size because the offset was only rotated and is still in world
    // units.
    const glm::vec3 halfSize = glm::abs(box.size * frame.WorldScale()) / 2.f;
    const float squaredGap = Engine::SquaredLength(inBoxAxes - glm::clamp(inBoxAxes, -halfSize, halfSize));
    // A zero gap means that the centre is in the box, which counts even for radius 0. Mere
    // touching from outside does not: gap 2 with radius 2 compares 4 < 4.
    return {squaredGap == 0 || squaredGap < radius * radius, frame.Position() + fromBoxCenter, radius};
}

} // namespace Vornhalt::ColliderExtensions
