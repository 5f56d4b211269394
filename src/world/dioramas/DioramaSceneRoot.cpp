/*
 * Shows or hides a whole diorama by switching the object that its manager is on, and passes the
 * choice of view on to that manager.
 */
#include "world/dioramas/DioramaSceneRoot.h"

namespace Vornhalt::Modules::DioramaModules {

ENGINE_REGISTER(DioramaSceneRoot);

void DioramaSceneRoot::OnValidateSceneRoot(const OperationResultHandler&) {
    dioramaManager = GetElement<DioramaSceneManager>("*/SceneManager");
}

void DioramaSceneRoot::OnAwake() {
    if (dioramaManager)
        HideDiorama();
}

void DioramaSceneRoot::ShowDiorama(bool isSingleplayer, int activeScene) {
    activeSceneIndex = activeScene;
    dioramaManager->Owner().SetActive(true);
    dioramaManager->SetActiveScene(activeScene);
    dioramaManager->SetIsSinglePlayer(isSingleplayer);
}

void DioramaSceneRoot::HideDiorama() {
    // The manager's current view and the index asked for last both stay as they were.
    dioramaManager->Owner().SetActive(false);
}

} // namespace Vornhalt::Modules::DioramaModules
