#pragma once

#include "framework/modules/ApplicationModule.h"
#include "world/dioramas/DioramaSceneRoot.h"

namespace Vornhalt {

/// The names of the dioramas' scenes: the main menu's, then one for each world.
class DioramaDatabase final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<std::string> dioramas;
};

} // namespace Vornhalt

namespace Vornhalt::Modules::DioramaModules {

/// Knows the dioramas behind the menus, and shows one at a time. The menus load the scenes that its
/// `DioramaDatabase` names, and add them in that order.
class DioramaModule final : public ApplicationModule {
public:
    // The views of a diorama.
    static constexpr int SCENE_INDEX_SELECT = 0;
    static constexpr int SCENE_INDEX_RESULT = 1;
    static constexpr int SCENE_INDEX_LOAD = 2;
    static constexpr int SCENE_INDEX_MAINMENU = 3;

    bool AutoloadScenes() const override { return false; }
    void OnLoadComplete() override;

    /// Unless it has it already.
    void AddDioramaScene(Ref<DioramaSceneRoot> root);

    /// False, with nothing changed, for an index that it has no diorama for.
    bool ShowDioramaScene(bool isSingleplayer, int dioramaIndex, int sceneIndex);
    void HideDiorama();

    // While none is shown these give -1, or nothing.
    int CurrentDioramaIndex() const { return activeIndex; }
    int CurrentDioramaSceneIndex() const { return activeRoot ? activeRoot->ActiveSceneIndex() : -1; }
    Ref<DioramaSceneRoot> GetActiveDioramaSceneRoot() const { return activeRoot; }
    Ref<DioramaSceneManager> GetActiveDioramaSceneManager() const;
    Ref<DioramaSceneCamera> GetActiveDioramaCamera() const;
    Ref<DioramaSceneCamera> GetDioramaCamera(int sceneIndex) const;

    /// Flies the active camera to that of the selection's view, which then takes over.
    Routine LerpActiveCameraToLevelSelect(float duration, Action onComplete);

private:
    std::vector<Ref<DioramaSceneRoot>> dioramas;
    int activeIndex = -1;
    Ref<DioramaSceneRoot> activeRoot;
};

} // namespace Vornhalt::Modules::DioramaModules

namespace Vornhalt {

using Modules::DioramaModules::DioramaModule;

} // namespace Vornhalt
