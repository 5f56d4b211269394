#pragma once

#include "framework/loading/ApplicationModuleLoader.h"
#include "framework/loading/SceneLoader.h"

namespace Vornhalt::Applications {

/// One screen or phase of the game. States are held by `std::shared_ptr`; one that is left stays alive to the
/// end of the update, and for longer only if somebody keeps it to come back to.
class ApplicationState : public Engine::Tracked, public std::enable_shared_from_this<ApplicationState> {
public:
    /// Runs before `Begin`, inside the change of state until it yields `DO_PRELOAD_STATE`.
    virtual Routine PreloadRoutine() { return {}; }
    virtual void OnLoadError(const OperationResultMessage& result);
    virtual void OnLoadSuccess(const OperationResultMessage& result);
    virtual void Begin() {}
    /// First thing when the state is left.
    virtual void End() {}
    virtual Routine UnloadRoutine() { return {}; }
    /// The base shows the mouse cursor only while the mouse is the controller in use.
    virtual void Update();
    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void GotoStateTitle();

    /// The only way on. The machine binds it before the state begins.
    Callback<void(std::shared_ptr<ApplicationState>)> ChangeState;
    /// Set once it has been entered through a loading state; its preload then does not run again.
    bool hasBeenPreloaded = false;

protected:
    // Routines for the preload to yield. Each reports to `OnLoadError`, and then does not call its receiver.

    template <class T>
    Routine LoadOrGetModule(Callback<void(Ref<T>)> receive) {
        return LoadOrGetModule<T>(Engine::SimpleName<T>(), std::move(receive));
    }

    template <class T>
    Routine LoadOrGetModule(std::string path, Callback<void(Ref<T>)> receive) {
        return std::make_shared<ApplicationModuleLoader<T>>(std::move(path), std::move(receive), Handlers())
            ->GetEnumerator();
    }

    /// The usual case: into a member of this state.
    template <class T>
    Routine LoadOrGetModule(Ref<T>& member) {
        return LoadOrGetModule<T>({this, [&member](Ref<T> module) { member = module; }});
    }

    template <class T>
    Routine LoadOrGetResource(std::string path, Callback<void(Ref<T>)> receive) {
        return std::make_shared<ResourceLoader<T>>(std::move(path), std::move(receive), Handlers())
            ->GetEnumerator();
    }

    /// `progress`, when given, is set to a function that tells how far the load is, from 0 to 1.
    template <class T>
    Routine LoadOrGetScene(const std::string& sceneName, bool additive, Callback<void(Ref<T>)> receive,
                           Callback<float()>* progress = nullptr) {
        const auto loader = SceneLoader<T>::Naming(sceneName, additive, std::move(receive), Handlers());
        if (progress)
            *progress = [loader] { return loader->Progress(); };
        return loader->GetEnumerator();
    }

    template <class T>
    Routine UnloadModule(std::string path = Engine::SimpleName<T>()) {
        if (const Ref<T> module = ApplicationModuleLoader<T>(path, nullptr, Handlers()).TryGetDependency())
            co_yield module->Unload();
    }

    /// Gives the widgets under the mouse their highlight if the cursor is visible, and takes it away if not.
    void UpdatePointerHoverState();

private:
    LoadHandlers Handlers();
};

} // namespace Vornhalt::Applications
