/*
 * Keeps a local pose and derives the world pose from it on demand. Setters change local values and
 * mark the transform and its descendants stale; the world setters first convert into the parent's
 * space. Readers of the cached matrix or rotation go through `Refresh`, which brings the ancestors
 * up to date first. The inverse mappings of points and vectors walk the local values instead and
 * need no cache.
 */
#include "engine/scene/Transform.h"

#include "engine/content/Fields.h"

namespace Engine {
namespace {

// The division gives infinity for a zero axis, and the mix then selects 0 there: (2, 0, 4) becomes
// (0.5, 0, 0.25).
glm::vec3 Reciprocal(glm::vec3 scale) {
    return glm::mix(1.f / scale, glm::vec3(0), glm::equal(scale, glm::vec3(0)));
}

} // namespace

ENGINE_REGISTER(Transform);

void Transform::Describe(Fields& fields) {
    const auto invalidate = [this] { Invalidate(); };
    fields("position", localPosition, invalidate);
    fields("rotation", writtenAngles, [this] { SetLocalEulerAngles(writtenAngles); });
    fields("scale", localScale, invalidate);
}

void Transform::SetLocalPosition(glm::vec3 position) {
    if (position == localPosition)
        return;
    localPosition = position;
    Invalidate();
}

// Unit length must hold, since the conjugate is used as the inverse throughout.
void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    writtenAngles = degrees;
    SetLocalRotation(FromEuler(degrees));
}

void Transform::SetLocalScale(glm::vec3 scale) {
    if (scale == localScale)
        return;
    localScale = scale;
    Invalidate();
}

glm::quat Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

// Taking the world rotation out of the matrix leaves the stretch, whose diagonal is the scale. A
// child scaled (1, 3, 1) under a parent scaled 2 gives (2, 6, 2).
glm::vec3 Transform::WorldScale() const {
    const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {stretch[0].x, stretch[1].y, stretch[2].z};
}

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// A local offset is turned but not scaled, so its length is in world units even under a scaled
// parent.
void Transform::Translate(glm::vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    Turn(AngleAxis(degrees, axis), space);
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    Turn(FromEuler(eulerDegrees), space);
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Turn(const glm::quat& turn, Space space) {
    if (space == Space::Local)
        SetLocalRotation(localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::LookAt(glm::vec3 point, glm::vec3 up) {
    const glm::vec3 direction = Normalized(point - Position());
    if (direction != glm::vec3(0))
        SetRotation(LookRotation(direction, up));
}

const glm::mat4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

// Maps the axes and the origin back one by one instead of inverting the matrix, which has no
// inverse when an axis has scale 0.
glm::mat4 Transform::WorldToLocal() const {
    return {glm::vec4(InverseTransformVector(Axis::right), 0), glm::vec4(InverseTransformVector(Axis::up), 0),
            glm::vec4(InverseTransformVector(Axis::forward), 0),
            glm::vec4(InverseTransformPoint(glm::vec3(0)), 1)};
}

// Counts refreshes, not setter calls: several changes between two reads raise it by one.
std::uint32_t Transform::PoseVersion() const {
    Refresh();
    return poseVersion;
}

// Undoes the ancestors from the root down, then position, rotation and scale. For a root at (1, 0,
// 0) with scale 2 and no rotation, (5, 0, 0) becomes (2, 0, 0).
glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    const glm::vec3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return glm::conjugate(localRotation) * (inParent - localPosition) * Reciprocal(localScale);
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 vector) const {
    const glm::vec3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return glm::conjugate(localRotation) * inParent * Reciprocal(localScale);
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already.
    if (std::exchange(isStale, true))
        return;
    for (const Ref<Transform>& child : children)
        child->Invalidate();
}

void Transform::Refresh() const {
    if (!std::exchange(isStale, false))
        return;
    localToWorld = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // Must come before the next line: this call also refreshes the parent's `worldRotation`,
        // which is then read directly.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    ++poseVersion;
}

} // namespace Engine
