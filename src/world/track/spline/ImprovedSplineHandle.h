#pragma once

#include "engine/math/Rotation.h"

namespace Engine {
class Fields;
}

namespace Vornhalt::Level {

enum class ImprovedSplineHandleTangentMode { Weighted, Broken };

/// A control point, in the frame of its handle.
struct ImprovedSplineTangent {
    glm::vec3 LocalPosition{0};
};

struct ImprovedSplinePoint {
    /// In the chunk's frame.
    glm::vec3 LocalPosition{0};
    /// Towards the next handle.
    ImprovedSplineTangent LeftTangentPoint;
    /// Towards the previous one.
    ImprovedSplineTangent RightTangentPoint;
};

/// A point that a chunk's track passes through, with its heading and roll there.
struct ImprovedSplineHandle {
    ImprovedSplinePoint Point;
    glm::quat LocalHandleOrientation = Engine::noRotation;
    ImprovedSplineHandleTangentMode TangentMode = ImprovedSplineHandleTangentMode::Weighted;

    void Describe(Engine::Fields& fields);

    /// From its own frame to the chunk's, and back.
    glm::vec3 ToChunk(glm::vec3 point) const { return Point.LocalPosition + LocalHandleOrientation * point; }
    glm::vec3 FromChunk(glm::vec3 point) const;

    // These take the chunk's local-to-world matrix or its rotation.
    glm::vec3 GetHandleWorldPosition(const glm::mat4& worldTransform) const;
    glm::quat GetHandleWorldRotation(const glm::quat& worldRotation) const;
    glm::vec3 GetHandleLeftTangentWorldPosition(const glm::mat4& worldTransform) const;
    glm::vec3 GetHandleRightTangentWorldPosition(const glm::mat4& worldTransform) const;

    // For an editor, which hands them where it put a handle in the world. These take the chunk's
    // world-to-local matrix or its world rotation.
    void UpdateHandlePosition(const glm::mat4& localTransform, glm::vec3 worldPosition);
    void UpdateLeftTangentPosition(const glm::mat4& localTransform, glm::vec3 worldPosition);
    void UpdateRightTangentPosition(const glm::mat4& localTransform, glm::vec3 worldPosition);
    void UpdateHandleRotation(const glm::quat& rotationTransform, const glm::quat& worldRotation);
};

} // namespace Vornhalt::Level
