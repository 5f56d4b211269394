#pragma once

#include "framework/modules/SceneRoot.h"

namespace Engine {
class Camera;
class Timeline;
} // namespace Engine

namespace Vornhalt {

class UISkipIndicator;

namespace Modules::CutsceneModules {
class CutsceneModule;
}

/// The root of a scene that plays a cutscene through its own camera. Holding Cancel, the mouse button or a
/// finger for a second skips it; the end, or the skip, calls back.
class CutsceneRoot : public Applications::SceneRoot {
public:
    /// In seconds.
    static constexpr float HOLD_SKIP_DURATION = 1.0f;

    void Describe(Engine::Fields& fields) override;

    virtual void StartCutscene(Action OnComplete, Modules::CutsceneModules::CutsceneModule& cutsceneModule);
    /// Gives the camera back and deactivates the root.
    void CleanupCutscene();

    /// The name of the child that holds the timeline.
    std::string CutsceneName = "Cutscene";

protected:
    void OnUpdate() override;
    void OnValidateSceneRoot(const OperationResultHandler& handler) override;

    /// Ends it once for each call: the callback stays until `CleanupCutscene`.
    void OnCutsceneFinished();
    /// Whether a hold to skip goes on.
    static bool IsSkipHeld();

    Ref<Engine::Camera> cutsceneCamera;
    Ref<Engine::Camera> prevCamera;
    Ref<Engine::Timeline> cutscene;
    /// Seconds of game time when the hold began; 0 while nothing is held.
    float skipCutscenePressedAtTime = 0;
    Action OnCutseneComplete;
    Ref<UISkipIndicator> skipIndicator;
};

} // namespace Vornhalt
