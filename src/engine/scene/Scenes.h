#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The root objects that were loaded from one file of content/scenes/, and those placed among them since.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::span<const Ref<SceneObject>> Roots() const { return roots; }

private:
    friend class SceneObject;

    std::string name;
    std::vector<Ref<SceneObject>> roots;
};

enum class LoadMode { Replace, Additive };

/// A load or unload that goes on over the next updates, to be polled.
struct SceneRequest {
    float progress = 0;
    bool isDone = false;
    /// Unset when a load has failed; the reason is in the log.
    Ref<Scene> scene;
};

namespace Scenes {

/// Loads inside the call. Throws a `ContentError`, and then leaves the open scenes as they were.
Ref<Scene> Load(std::string_view name, LoadMode mode);

/// Requests are served in order, at the start of later updates.
std::shared_ptr<const SceneRequest> LoadAsync(std::string name, LoadMode mode);
/// Unloads the scene that has this name now, if there is one.
std::shared_ptr<const SceneRequest> UnloadAsync(std::string_view name);

Ref<Scene> Find(std::string_view name);

/// Where new root objects go. The persistent scene while no other is open.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);

/// Makes the object a root of the scene that is never unloaded.
void KeepAcrossLoads(SceneObject& object);

/// The roots of every open scene, the persistent ones first.
std::vector<Ref<SceneObject>> AllRoots();

/// The runtime's hook: takes one step of the oldest request.
void ServeRequests();

} // namespace Scenes

/// Every component of this class or interface on an active object. Walks all scenes: not for every update.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Scenes::AllRoots())
        if (root->IsActiveInHierarchy())
            root->AppendComponentsInChildren(found);
    return found;
}

template <class T>
Ref<T> FindFirst() {
    const std::vector<Ref<T>> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
