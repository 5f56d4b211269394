#pragma once

#include "framework/modules/SceneRoot.h"
#include "world/dioramas/DioramaSceneManager.h"

namespace Vornhalt::Modules::DioramaModules {

/// The root of a diorama's scene. It is hidden until it is asked for.
class DioramaSceneRoot final : public Applications::SceneRoot {
public:
    void ShowDiorama(bool isSingleplayer, int activeScene);
    void HideDiorama();
    /// The view that was asked for last, whether it has one of that index or not.
    int ActiveSceneIndex() const { return activeSceneIndex; }

    /// On the descendant "SceneManager", below which is all that the diorama shows.
    Ref<DioramaSceneManager> dioramaManager;

private:
    void OnValidateSceneRoot(const OperationResultHandler& handler) override;
    void OnAwake() override;

    int activeSceneIndex = 0;
};

} // namespace Vornhalt::Modules::DioramaModules

namespace Vornhalt {

using Modules::DioramaModules::DioramaSceneRoot;

} // namespace Vornhalt
