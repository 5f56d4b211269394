/*
 * Copies a local pose out of a transform, writes one back, and blends two poses straight into a
 * target.
 */
#include "framework/math/TransformState.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

namespace Vornhalt {

TransformState TransformState::FromTransformLocal(const Engine::Transform& transform) {
    // Follows the order in which the members are declared. Position and scale have the same type,
    // so swapping them would still compile.
    return {transform.LocalPosition(), transform.LocalScale(), transform.LocalRotation()};
}

void TransformState::ToTransformLocal(Engine::Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
    transform.SetLocalRotation(rotation);
}

void TransformState::Lerp(const TransformState& a, const TransformState& b, float t,
                          Engine::Transform& target) {
    // Rotations are blended along the arc between them, the other two in a straight line.
    const TransformState between{Engine::Lerp(a.position, b.position, t), Engine::Lerp(a.scale, b.scale, t),
                                 Engine::Slerp(a.rotation, b.rotation, t)};
    between.ToTransformLocal(target);
}

void TransformState::Describe(Engine::Fields& fields) {
    fields("position", position);
    fields("scale", scale);
    fields("rotation", rotation);
}

} // namespace Vornhalt
