#pragma once

#include "engine/scene/Instantiate.h"
#include "framework/Vocabulary.h"

namespace Vornhalt::InCommon {

namespace ComponentExtensions {

/// The nearest, on the component's own object or an ancestor.
template <class T>
Ref<T> GetComponentInParents(const Engine::Component& component) {
    return component.Owner().GetComponentInParent<T>();
}

/// Gives the component the listed fields of the other; unset when the two are not of the very same class.
template <class T>
Ref<T> GetCopyOf(Engine::Component& component, T& other) {
    if (typeid(component) != typeid(other))
        return nullptr;
    Engine::CopyFields(other, component);
    return static_cast<T&>(component);
}

} // namespace ComponentExtensions

namespace SceneObjectExtensions {

/// The first active object of that name. Walks all scenes.
Ref<Engine::SceneObject> FindActive(std::string_view name);

/// Activates the object, and then one ancestor after another until it is active in the hierarchy.
void SetActiveParentsUntilThisIsActive(Engine::SceneObject& object);

template <class T>
Ref<T> GetComponentInChildrenEvenDisabled(const Engine::Component& component) {
    return component.Owner().GetComponentInChildren<T>(Engine::Inactive::Include);
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenEvenDisabled(const Engine::Component& component) {
    return component.Owner().GetComponentsInChildren<T>(Engine::Inactive::Include);
}

/// Adds a copy of the component.
template <class T>
Ref<T> AddComponent(Engine::SceneObject& object, T& toAdd) {
    return ComponentExtensions::GetCopyOf(*object.AddComponent<T>(), toAdd);
}

} // namespace SceneObjectExtensions

} // namespace Vornhalt::InCommon
