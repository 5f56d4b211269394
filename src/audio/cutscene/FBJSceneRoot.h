#pragma once

#include "framework/modules/SceneRoot.h"

namespace Engine {
class Canvas;
class Timeline;
} // namespace Engine

namespace Vornhalt {

/// The root of the first-boot journey's scene: a timeline played over the first song, with a canvas that it
/// hides when it has finished.
class FBJSceneRoot final : public Applications::SceneRoot {
public:
    /// Plays the timeline from its start; the callback comes when it has finished.
    virtual void StartCutscene(Action OnComplete);
    /// Forgets the callback and destroys the root.
    void CleanupScene();
    /// The captions are hidden while the game is held, for the pause menu is drawn beneath them.
    void SetCaptionsShown(bool shown);

private:
    void OnStart() override;
    void OnValidateSceneRoot(const OperationResultHandler& handler) override;

    void OnCutsceneFinished();

    Ref<Engine::Timeline> cutscene;
    Action OnCutseneComplete;
    Ref<Engine::Transform> content;
    Ref<Engine::Canvas> captions;
};

} // namespace Vornhalt
