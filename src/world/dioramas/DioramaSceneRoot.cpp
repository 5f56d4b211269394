#include "world/dioramas/DioramaSceneRoot.h"

namespace Vornhalt::Modules::DioramaModules {

ENGINE_REGISTER(DioramaSceneRoot);

void DioramaSceneRoot::OnValidateSceneRoot(const OperationResultHandler&) {
    dioramaManager = GetElement<DioramaSceneManager>("*/SceneManager");
}

void DioramaSceneRoot::OnStart() {
    // It may have been asked for in the update that loaded it.
    if (!isShown)
        HideDiorama();
}

void DioramaSceneRoot::ShowDiorama(bool isSingleplayer, int activeScene) {
    isShown = true;
    activeSceneIndex = activeScene;
    dioramaManager->Owner().SetActive(true);
    dioramaManager->SetActiveScene(activeScene);
    dioramaManager->SetIsSinglePlayer(isSingleplayer);
}

void DioramaSceneRoot::HideDiorama() {
    isShown = false;
    dioramaManager->Owner().SetActive(false);
}

} // namespace Vornhalt::Modules::DioramaModules
