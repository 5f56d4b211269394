#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/LoadOperation.h"
#include "framework/modules/SceneRoot.h"

namespace Vornhalt::Applications {

/// Loads a scene and delivers its root, a `T` on an object named as the scene.
template <class T>
class SceneLoader final : public LoadOperation<T> {
public:
    SceneLoader(std::string sceneName, bool additive, Callback<void(Ref<T>)> onComplete,
                LoadHandlers handlers)
        : LoadOperation<T>(std::move(onComplete), std::move(handlers)),
          sceneName(std::move(sceneName)),
          additive(additive) {}

    /// A loader that tells the root its scene's name before delivering it, so that disposing of the root
    /// unloads the scene.
    static std::shared_ptr<SceneLoader> Naming(const std::string& sceneName, bool additive,
                                               Callback<void(Ref<T>)> onComplete, LoadHandlers handlers) {
        const auto nameAndDeliver = [sceneName, onComplete](Ref<T> root) {
            root->SetSceneName(sceneName);
            onComplete(root);
        };
        return std::make_shared<SceneLoader>(sceneName, additive, nameAndDeliver, std::move(handlers));
    }

    /// From 0 to 1.
    float Progress() const { return progress; }

    Ref<T> TryGetDependency() override {
        for (const Ref<T>& root : Engine::FindAll<T>()) {
            if (root->IsDisposed())
                Engine::Log::Warning("{} is disposed but not destroyed ", root->Name());
            else if (root->Name() == sceneName)
                return root;
        }
        return nullptr;
    }

    std::string ToString() const override {
        return Engine::Format("[ Scene: {0} SceneRoot: {1} ]", sceneName, Engine::SimpleName<T>());
    }

private:
    /// Lets the scene's components start and settle before anybody uses them.
    static constexpr int settlingSteps = 6;

    Routine Load() override {
        const auto request = Engine::Scenes::LoadAsync(sceneName, additive ? Engine::LoadMode::Additive
                                                                           : Engine::LoadMode::Replace);
        while (!request->isDone) {
            progress = request->progress;
            co_yield nextStep;
        }
        progress = 1;
        for (int step = 0; step < settlingSteps; ++step)
            co_yield nextStep;
    }

    std::string sceneName;
    bool additive;
    float progress = 0;
};

template <class T>
Routine SceneRoot::LoadOrGet(std::string sceneName, bool additive, Callback<void(Ref<T>)> onComplete) {
    const LoadHandlers logging{
        .onError = [](const OperationResultMessage& result) { Engine::Log::Error(result.message); },
        .onSuccess = [](const OperationResultMessage& result) { Engine::Log::Info(result.message); },
    };
    return std::make_shared<SceneLoader<T>>(std::move(sceneName), additive, std::move(onComplete), logging)
        ->GetEnumerator();
}

} // namespace Vornhalt::Applications
