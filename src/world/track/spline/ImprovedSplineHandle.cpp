/*
 * Converts a handle and its two tangents between the handle's own frame, the chunk's and the
 * world. Reads go outwards, through `ToChunk` and then the chunk's transform, while the updates
 * undo the same steps in reverse. As tangents are stored relative to the handle, moving or turning
 * it carries them along.
 */
#include "world/track/spline/ImprovedSplineHandle.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Level {

using Engine::MultiplyPoint;

void ImprovedSplineHandle::Describe(Engine::Fields& fields) {
    fields("position", Point.LocalPosition);
    fields("rotation", LocalHandleOrientation);
    fields("LeftTangentPoint", Point.LeftTangentPoint.LocalPosition);
    fields("RightTangentPoint", Point.RightTangentPoint.LocalPosition);
    fields("TangentMode", TangentMode);
}

glm::vec3 ImprovedSplineHandle::FromChunk(glm::vec3 point) const {
    // `ToChunk` rotates and then adds the position, so the position has to come off before the
    // rotation is undone.
    return glm::inverse(LocalHandleOrientation) * (point - Point.LocalPosition);
}

glm::vec3 ImprovedSplineHandle::GetHandleWorldPosition(const glm::mat4& worldTransform) const {
    return MultiplyPoint(worldTransform, Point.LocalPosition);
}

glm::quat ImprovedSplineHandle::GetHandleWorldRotation(const glm::quat& worldRotation) const {
    return worldRotation * LocalHandleOrientation;
}

glm::vec3 ImprovedSplineHandle::GetHandleLeftTangentWorldPosition(const glm::mat4& worldTransform) const {
    return MultiplyPoint(worldTransform, ToChunk(Point.LeftTangentPoint.LocalPosition));
}

glm::vec3 ImprovedSplineHandle::GetHandleRightTangentWorldPosition(const glm::mat4& worldTransform) const {
    return MultiplyPoint(worldTransform, ToChunk(Point.RightTangentPoint.LocalPosition));
}

void ImprovedSplineHandle::UpdateHandlePosition(const glm::mat4& localTransform, glm::vec3 worldPosition) {
    Point.LocalPosition = MultiplyPoint(localTransform, worldPosition);
}

// The result depends on the handle's present position and orientation. When the handle changes
// too, update it first, or the tangent will not end up at `worldPosition`.
void ImprovedSplineHandle::UpdateLeftTangentPosition(const glm::mat4& localTransform,
                                                     glm::vec3 worldPosition) {
    Point.LeftTangentPoint.LocalPosition = FromChunk(MultiplyPoint(localTransform, worldPosition));
}

void ImprovedSplineHandle::UpdateRightTangentPosition(const glm::mat4& localTransform,
                                                      glm::vec3 worldPosition) {
    Point.RightTangentPoint.LocalPosition = FromChunk(MultiplyPoint(localTransform, worldPosition));
}

// Normalizing keeps rounding from building up over repeated edits, as rotating a vector by this
// quaternion assumes unit length.
void ImprovedSplineHandle::UpdateHandleRotation(const glm::quat& rotationTransform,
                                                const glm::quat& worldRotation) {
    // The undoing of `GetHandleWorldRotation`: the chunk's rotation comes off the side it went on.
    LocalHandleOrientation = glm::normalize(glm::inverse(rotationTransform) * worldRotation);
}

} // namespace Vornhalt::Level
