#pragma once

#include "world/dioramas/DioramaScene.h"

namespace Vornhalt {

/// Switches between the views of one diorama. None is active at first.
class DioramaSceneManager final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// An index that it has no view for means the last.
    void SetActiveScene(int sceneIndex);
    void SetIsSinglePlayer(bool isSingleplayer);

    Ref<DioramaSceneCamera> GetActiveDioramaCamera() const;
    /// Unset for an index that it has no view for.
    Ref<DioramaSceneCamera> GetDioramaCamera(int sceneIndex) const;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnAwake() override;
    bool HasView(int sceneIndex) const { return sceneIndex >= 0 && sceneIndex < std::ssize(dioramaScenes); }

    std::vector<Ref<DioramaScene>> dioramaScenes;
    std::vector<Ref<Engine::SceneObject>> SinglePlayerObjects;
    Ref<DioramaScene> currentActiveScene;
};

} // namespace Vornhalt
