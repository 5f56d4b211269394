#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Vocabulary.h"

/// Walks, searches and names in the hierarchy. Searches go in pre-order and leave out the transform itself.
namespace Vornhalt::InCommon::TransformExtensions {

/// The transform and then its descendants, the last child first. A node's children are noted before it is
/// visited.
void ForEachChild(Engine::Transform& transform, const std::function<void(Engine::Transform&)>& visit);

/// A copy, which stays as it is when the children change.
inline std::vector<Ref<Engine::Transform>> GetChildren(const Engine::Transform& transform) {
    return {transform.Children().begin(), transform.Children().end()};
}

inline Ref<Engine::Transform> FindRecursive(const Engine::Transform& transform, std::string_view name) {
    return transform.FindDescendant(name);
}

/// Logs an error when there is none.
Ref<Engine::Transform> FindRecursiveSafe(const Engine::Transform& transform, std::string_view name);
std::vector<Ref<Engine::Transform>> FindAllRecursive(const Engine::Transform& transform,
                                                     const std::function<bool(Engine::Transform&)>& match);

/// The path from just below the ancestor, or from the root when it is not one. Its own name at least.
std::string RelativeName(const Engine::Transform& transform, Ref<Engine::Transform> ancestor);

inline std::string FullName(const Engine::Transform& transform) {
    return transform.Path();
}

inline std::string GetPath(const Engine::Transform& transform) {
    return transform.Path();
}

/// At the end of the update.
void DestroyAllChildren(const Engine::Transform& transform);
void SetLayerToThisAndChildren(Engine::Transform& root, int layer);
/// Sets the local scale that gives this world scale. An axis that an ancestor flattens gets 0.
void SetGlobalScale(Engine::Transform& transform, glm::vec3 globalScale);

template <class T>
Ref<T> GetOrAddComponent(const Engine::Component& component) {
    return component.Owner().GetOrAddComponent<T>();
}

} // namespace Vornhalt::InCommon::TransformExtensions

namespace Vornhalt {

namespace TransformExtensions = InCommon::TransformExtensions;

} // namespace Vornhalt
