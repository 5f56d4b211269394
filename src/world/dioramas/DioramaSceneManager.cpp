/*
 * Keeps at most one of the listed views active by switching the current one off before the next
 * goes on. The objects for a single player are switched separately, whichever view is active.
 */
#include "world/dioramas/DioramaSceneManager.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

ENGINE_REGISTER(DioramaSceneManager);

void DioramaSceneManager::Describe(Engine::Fields& fields) {
    fields("dioramaScenes", dioramaScenes);
    fields("SinglePlayerObjects", SinglePlayerObjects);
}

void DioramaSceneManager::OnValidation(const OperationResultHandler&) {
    AssertTrue(!dioramaScenes.empty(), "There are no diorama scenes.");
    for (const Ref<DioramaScene>& view : dioramaScenes)
        AssertNotNull(view, "Diorama scene");
}

// Has to run before the first SetActiveScene, whose view it would otherwise switch off again.
void DioramaSceneManager::OnAwake() {
    for (const Ref<DioramaScene>& view : dioramaScenes)
        if (view)
            view->SetSceneActive(false);
}

void DioramaSceneManager::SetActiveScene(int sceneIndex) {
    if (dioramaScenes.empty())
        return;
    // With three views, both 3 and -1 give the view at 2. GetDioramaCamera has no such fallback
    // and returns nothing for them.
    const Ref<DioramaScene> view = HasView(sceneIndex) ? dioramaScenes[sceneIndex] : dioramaScenes.back();
    // Asking for the current view again doesn't switch it off, but activates it once more, which
    // starts its clips over.
    if (currentActiveScene && currentActiveScene != view)
        currentActiveScene->SetSceneActive(false);
    currentActiveScene = view;
    view->SetSceneActive(true);
}

void DioramaSceneManager::SetIsSinglePlayer(bool isSingleplayer) {
    for (const Ref<Engine::SceneObject>& object : SinglePlayerObjects)
        object->SetActive(isSingleplayer);
}

Ref<DioramaSceneCamera> DioramaSceneManager::GetActiveDioramaCamera() const {
    return currentActiveScene ? currentActiveScene->DioramaCamera() : nullptr;
}

Ref<DioramaSceneCamera> DioramaSceneManager::GetDioramaCamera(int sceneIndex) const {
    return HasView(sceneIndex) ? dioramaScenes[sceneIndex]->DioramaCamera() : nullptr;
}

} // namespace Vornhalt
