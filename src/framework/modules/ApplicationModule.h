#pragma once

#include "framework/modules/SceneRoot.h"
#include "framework/validation/PRDatabase.h"

namespace Vornhalt::Modules {

/// A slice of the game's content: its scenes, templates and data assets. It stands in content/resources/
/// under the name of its class.
class ApplicationModule : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whether the loader loads `scenesToLoad`.
    virtual bool AutoloadScenes() const { return true; }
    /// Run by the loader after the scenes.
    virtual Routine Load() { return {}; }
    /// Called by the loader last.
    virtual void OnLoadComplete() { isLoaded = true; }

    virtual Routine Unload();
    /// Disposes of its scenes. The asset stays, so that the next request only loads those again.
    void UnloadSync();

    Ref<Engine::SceneObject> MainTemplate() const { return templates.empty() ? nullptr : templates.front(); }

    /// The first root of that class, in load order.
    template <class T>
    Ref<T> GetSceneRoot() const {
        for (const Ref<Applications::SceneRoot>& root : sceneRoots)
            if (const Ref<T> found = root.As<T>())
                return found;
        return nullptr;
    }

    std::vector<std::string> scenesToLoad;
    std::vector<Ref<Applications::SceneRoot>> sceneRoots;
    /// Otherwise each scene replaces all open ones.
    bool loadAdditive = true;
    std::vector<Ref<Engine::SceneObject>> templates;
    PRDatabase database;
    /// From the start of its load until it is unloaded.
    bool isLoaded = false;
};

} // namespace Vornhalt::Modules
