#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// Whether a search also enters objects that are switched off.
enum class Inactive { Skip, Include };

/// A named node of a scene, holding components. One that is in no scene is a template: it is never active,
/// and serves to be cloned by `Instantiate`.
class SceneObject final : public Object {
public:
    /// A new, active object under the parent, or without one at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Engine::Transform> parent = nullptr);
    /// The same in no scene.
    static Ref<SceneObject> CreateTemplate(std::string name);

    const std::string& Name() const override { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    Engine::Transform& Transform() const { return *transform; }
    /// Unset for a template.
    Ref<Engine::Scene> Scene() const;
    /// Takes it from its parent and makes it a root of that scene.
    void MoveToScene(Ref<Engine::Scene> scene);
    /// The same for several, which come to life as one tree would.
    static void MoveAllToScene(std::span<const Ref<SceneObject>> objects, Ref<Engine::Scene> scene);

    /// Its own switch; "active" in content and in clips.
    bool IsActive() const { return isActive; }
    /// Whether it and all its ancestors are switched on, in a scene.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// Creates, enables or disables the components of its tree inside the call.
    void SetActive(bool active);

    /// In the order in which they were added, the transform first.
    std::span<const Ref<Component>> Components() const { return components; }

    /// On an active object the new component is created and enabled inside the call.
    Ref<Component> AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeInfo::Of<T>()).template As<T>();
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // `T` is a class, a base class or an interface. Searches of the tree go in pre-order and always include
    // this object itself.

    template <class T>
    Ref<T> GetComponent() const {
        for (const Ref<Component>& component : components)
            if (const Ref<T> found = component.As<T>())
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (const Ref<Engine::Transform>& child : transform->Children())
            if (!found && child->Owner().IsSearched(inactive))
                found = child->Owner().GetComponentInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        AppendComponentsInChildren(found, inactive);
        return found;
    }

    /// The same into a list that the caller reuses.
    template <class T>
    void AppendComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive = Inactive::Skip) const {
        AppendComponents(found);
        for (const Ref<Engine::Transform>& child : transform->Children())
            if (child->Owner().IsSearched(inactive))
                child->Owner().AppendComponentsInChildren(found, inactive);
    }

    /// The nearest, on this object or an ancestor, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        const Ref<Engine::Transform> parent = transform->Parent();
        return found || !parent ? found : parent->Owner().GetComponentInParent<T>();
    }

    std::string tag;
    /// An index of `Layers`.
    int layer = 0;

private:
    friend class Component;
    friend class Engine::Transform;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const Ref<Component>& component : components)
            if (const Ref<T> match = component.As<T>())
                found.push_back(match);
    }

    bool IsSearched(Inactive inactive) const { return isActive || inactive == Inactive::Include; }

    void Dismantle() override;
    void ListAsRootOf(Ref<Engine::Scene> scene);
    void RefreshActivity();
    static void RefreshActivity(std::span<const Ref<SceneObject>> trees);
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    std::string name;
    Engine::Transform* transform = nullptr;
    std::vector<Ref<Component>> components;
    Ref<Engine::Scene> rootOf;
    bool isActive = true;
    bool isActiveInHierarchy = false;
};

} // namespace Engine
