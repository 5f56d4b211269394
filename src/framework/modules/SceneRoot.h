#pragma once

#include "framework/validation/PVBehaviour.h"

#include <memory>

namespace Vornhalt::Applications {

class ApplicationState;

using StateFactory = Callback<std::shared_ptr<ApplicationState>()>;

/// The entry point of a scene for the code. It is on an object named exactly as the scene.
class SceneRoot : public PVBehaviour {
public:
    /// Gives the root of a scene, loading the scene unless it is open; failures go to the log. Defined in
    /// SceneLoader.h.
    template <class T>
    static Routine LoadOrGet(std::string sceneName, bool additive, Callback<void(Ref<T>)> onComplete);

    const std::string& SceneName() const { return sceneName; }
    void SetSceneName(std::string str) { sceneName = std::move(str); }

    /// Destroys its object and unloads the scene that it was named for.
    virtual void Dispose();
    bool IsDisposed() const { return isDisposed; }

    /// Builds the state in which a developer starts the game from this scene.
    virtual StateFactory NewStartState() { return newStartState; }
    void SetNewStartState(StateFactory factory) { newStartState = std::move(factory); }

protected:
    virtual void OnValidateSceneRoot(const OperationResultHandler& /*handler*/) {}
    /// Runs before the object is destroyed.
    virtual void OnDisposeSceneRoot() {}

private:
    void OnValidation(const OperationResultHandler& handler) final { OnValidateSceneRoot(handler); }

    StateFactory newStartState;
    bool isDisposed = false;
    std::string sceneName;
};

} // namespace Vornhalt::Applications
