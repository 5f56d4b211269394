#pragma once

#include "engine/math/Rotation.h"

namespace Engine {
class Fields;
class Transform;
} // namespace Engine

namespace Vornhalt {

/// A pose relative to the parent.
struct TransformState {
    glm::vec3 position{0};
    glm::vec3 scale{1};
    glm::quat rotation = Engine::noRotation;

    static TransformState FromTransformLocal(const Engine::Transform& transform);
    void ToTransformLocal(Engine::Transform& transform) const;
    /// Puts the target between the two poses; `t` is clamped to 0..1.
    static void Lerp(const TransformState& a, const TransformState& b, float t, Engine::Transform& target);

    void Describe(Engine::Fields& fields);
};

} // namespace Vornhalt
