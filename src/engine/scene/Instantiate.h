#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Clones a template or a live object with its tree, under the parent or else into the active scene, keeping
/// its local pose. References into the tree are remapped, assets are shared, unlisted fields start fresh. An
/// active clone is created and enabled inside the call. A component stands for its object, and its twin is
/// returned; an asset is copied by itself.
Ref<Object> InstantiateObject(Object& source, Ref<Transform> parent = nullptr);
/// The same at a world pose, which the clone has before its first callback.
Ref<Object> InstantiateObject(Object& source, glm::vec3 position, const glm::quat& rotation,
                              Ref<Transform> parent = nullptr);

template <class T>
Ref<T> Instantiate(Ref<T> source, Ref<Transform> parent = nullptr) {
    return InstantiateObject(*source, parent).template As<T>();
}

template <class T>
Ref<T> Instantiate(Ref<T> source, glm::vec3 position, const glm::quat& rotation,
                   Ref<Transform> parent = nullptr) {
    return InstantiateObject(*source, position, rotation, parent).template As<T>();
}

/// Copies the listed fields between two objects of one class; references keep their targets.
void CopyFields(Object& from, Object& to);

} // namespace Engine
