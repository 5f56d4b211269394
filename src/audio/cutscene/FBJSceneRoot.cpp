/*
 * Plays the scene's timeline from the beginning and reports its end through a stored callback. The
 * end hides the canvas object before it calls back, while the cleanup drops the callback and
 * destroys the root, so it comes last.
 */
#include "audio/cutscene/FBJSceneRoot.h"

#include "engine/animation/timeline/Timeline.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"

namespace Vornhalt {

ENGINE_REGISTER(FBJSceneRoot);

void FBJSceneRoot::OnStart() {
    // What the journey places goes into its own scene.
    if (const Ref<Engine::Scene> scene = Owner().Scene(); scene && scene->Name() == SceneName())
        Engine::Scenes::SetActive(scene);
}

void FBJSceneRoot::OnValidateSceneRoot(const OperationResultHandler& handler) {
    SceneRoot::OnValidateSceneRoot(handler);
    cutscene = GetElement<Engine::Timeline>("*/Cutscene");
    content = FindTransform("*/Canvas");
    captions = GetElement<Engine::Canvas>("*/Canvas");
}

void FBJSceneRoot::SetCaptionsShown(bool shown) {
    // Switches only the canvas component. The end of the timeline deactivates the whole object, so
    // showing the captions after that does not bring them back.
    if (captions)
        captions->SetEnabled(shown);
}

void FBJSceneRoot::StartCutscene(Action OnComplete) {
    OnCutseneComplete = std::move(OnComplete);
    if (!cutscene)
        return;
    cutscene->SetRunningTime(0);
    // Removing first leaves a single subscription however often the cutscene is started, so one
    // finish calls back once.
    cutscene->finished.Remove(this, &FBJSceneRoot::OnCutsceneFinished);
    cutscene->finished.Add(this, &FBJSceneRoot::OnCutsceneFinished);
    cutscene->Play();
}

void FBJSceneRoot::CleanupScene() {
    if (cutscene)
        cutscene->finished.Remove(this, &FBJSceneRoot::OnCutsceneFinished);
    OnCutseneComplete = nullptr;
    // A standard exception from the destruction is logged and stops here, so the caller can go on
    // with its own work.
    try {
        Engine::Destroy(Owner());
    } catch (const std::exception& failure) {
        Engine::Log::Warning(failure.what());
    }
}

void FBJSceneRoot::OnCutsceneFinished() {
    if (content)
        content->Owner().SetActive(false);
    if (cutscene)
        cutscene->finished.Remove(this, &FBJSceneRoot::OnCutsceneFinished);
    if (OnCutseneComplete)
        OnCutseneComplete();
}

} // namespace Vornhalt
