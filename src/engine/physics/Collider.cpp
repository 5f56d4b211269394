/*
 * Gives colliders their shapes in the world and enters them with PhysicsWorld when they are
 * enabled; the world itself notices when that ends.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(BoxCollider);

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Solid SphereCollider::WorldSolid() const {
    // A scale may be negative, a radius not: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const glm::vec3 radii = glm::abs(radius * Transform().WorldScale());
    return Sphere{Transform().TransformPoint(center), std::max({radii.x, radii.y, radii.z})};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Solid BoxCollider::WorldSolid() const {
    // Extents are half sizes, so a size of 2 at scale 3 gives 3.
    return OrientedBox{Transform().TransformPoint(center), glm::abs(size * Transform().WorldScale()) / 2.f,
                       glm::mat3_cast(Transform().Rotation())};
}

} // namespace Engine
