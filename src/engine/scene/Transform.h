#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>

namespace Engine {

/// Which pose an object holds on to when it gets another parent.
enum class Keep { WorldPose, LocalPose };

enum class Space { Local, World };

/// A scene object's place in the hierarchy and in space. Every object has exactly one.
class Transform final : public Component {
public:
    /// "position", "rotation" (Euler angles) and "scale", all local.
    void Describe(Fields& fields) override;

    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// Becomes the parent's last child, or without one a root of the scene that it is in.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// Valid until a child is added, moved or destroyed at once; copy it to do that in a loop.
    std::span<const Ref<Transform>> Children() const { return children; }
    int ChildCount() const { return std::ssize(children); }
    Transform& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);

    /// Follows child names separated by "/"; ".." is the parent, "." the same object, and "*/Name" the first
    /// descendant of that name in pre-order. Unset when a step finds nothing.
    Ref<Transform> Find(std::string_view path);
    Ref<Transform> FindDescendant(std::string_view name) const;
    /// The names from its root down to itself, joined by "/".
    std::string Path() const;

    glm::vec3 LocalPosition() const { return localPosition; }
    glm::quat LocalRotation() const { return localRotation; }
    glm::vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalEulerAngles(glm::vec3 degrees);
    void SetLocalScale(glm::vec3 scale);

    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    glm::quat Rotation() const;
    /// Exact unless a rotated child is under an unevenly scaled parent.
    glm::vec3 WorldScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(glm::vec3 position, const glm::quat& rotation);

    glm::vec3 Right() const { return Rotation() * Axis::right; }
    glm::vec3 Up() const { return Rotation() * Axis::up; }
    glm::vec3 Forward() const { return Rotation() * Axis::forward; }

    void Translate(glm::vec3 offset, Space space = Space::Local);
    void Rotate(glm::vec3 axis, float degrees, Space space = Space::Local);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Local);
    /// Does nothing when it stands at the point.
    void LookAt(glm::vec3 point, glm::vec3 up = Axis::up);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    /// Changes whenever the world pose may have, for caches that depend on it.
    std::uint32_t PoseVersion() const;

    // From its own space to the world's and back. Directions ignore scale. An axis of scale 0 maps back to 0.
    glm::vec3 TransformPoint(glm::vec3 point) const { return MultiplyPoint(LocalToWorld(), point); }
    glm::vec3 TransformVector(glm::vec3 vector) const { return MultiplyVector(LocalToWorld(), vector); }
    glm::vec3 TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformVector(glm::vec3 vector) const;
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const {
        return glm::conjugate(Rotation()) * direction;
    }

private:
    friend class SceneObject;
    friend class Cloner;

    void Turn(const glm::quat& turn, Space space);
    void Link(Transform* newParent);
    void NotifyAncestryChanged();
    void NotifyComponents(void (Component::*callback)());
    void Invalidate();
    void Refresh() const;

    Transform* parent = nullptr;
    std::vector<Ref<Transform>> children;

    glm::vec3 localPosition{0};
    glm::quat localRotation = noRotation;
    glm::vec3 localScale{1};
    glm::vec3 writtenAngles{0}; ///< As last given, unwrapped, so that a clip can drive one angle alone.

    mutable glm::mat4 localToWorld{1};
    mutable glm::quat worldRotation = noRotation;
    mutable std::uint32_t poseVersion = 0;
    mutable bool isStale = true;
};

} // namespace Engine
