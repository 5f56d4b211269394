/*
 * Runs a timeline cutscene from its start to its cleanup. Starting stores the callback, switches
 * cameras, plays the timeline and places the skip meter. The timeline's end and a long enough hold
 * then lead to the same handler, which calls back but leaves the camera as it is. Whoever started
 * the cutscene calls the cleanup to undo the switch.
 */
#include "audio/cutscene/CutsceneRoot.h"

#include "audio/cutscene/CutsceneModule.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "input/RemapInputHelper.h"
#include "ui/indicators/UISkipIndicator.h"

#include <algorithm>

namespace Vornhalt {
namespace {

/// The meter overfills a little, so that it is seen to be full before the skip.
constexpr float skipMeterOverfill = 1.05f;
constexpr std::string_view mainCameraTag = "MainCamera";

} // namespace

ENGINE_REGISTER(CutsceneRoot);

void CutsceneRoot::Describe(Engine::Fields& fields) {
    SceneRoot::Describe(fields);
    fields("CutsceneName", CutsceneName);
}

void CutsceneRoot::OnValidateSceneRoot(const OperationResultHandler& handler) {
    SceneRoot::OnValidateSceneRoot(handler);
    cutsceneCamera = GetElement<Engine::Camera>("*/Cutscene Camera");
    // Optional, unlike the camera: without a timeline no finish is reported, and in this class
    // only the skip calls back.
    cutscene = GetOptionalElement<Engine::Timeline>("*/" + CutsceneName);
}

void CutsceneRoot::StartCutscene(Action OnComplete,
                                 Modules::CutsceneModules::CutsceneModule& cutsceneModule) {
    OnCutseneComplete = std::move(OnComplete);
    // A button already held at the start counts only from the first update after it.
    skipCutscenePressedAtTime = 0;
    for (const Ref<Engine::Text>& label : Owner().GetComponentsInChildren<Engine::Text>())
        label->SetString(SceneName());

    const Ref<Engine::Camera> mainCamera = Engine::Camera::Main();
    // When the cutscene camera is the main one already, `prevCamera` is left alone, so cleanup
    // still brings back the camera that was switched off earlier.
    if (cutsceneCamera && mainCamera != cutsceneCamera) {
        prevCamera = mainCamera;
        if (prevCamera)
            prevCamera->Owner().SetActive(false);
        cutsceneCamera->SetEnabled(true);
        cutsceneCamera->Owner().tag = mainCameraTag;
    }

    if (cutscene) {
        // Added before `Play`, so that even a finish reported from within that call would reach
        // the handler.
        cutscene->finished.Add(this, &CutsceneRoot::OnCutsceneFinished);
        cutscene->Play();
    }

    // The meter is made once and kept for later starts.
    if (!skipIndicator && cutsceneModule.SkipTemplate) {
        // An authored "Skip" child places the meter; without one it goes under the root.
        const Ref<Engine::Transform> holder = Transform().Find("*/Skip");
        skipIndicator = Engine::Instantiate(cutsceneModule.SkipTemplate, holder ? holder : Ref(Transform()));
        skipIndicator->Setup();
    }
}

void CutsceneRoot::CleanupCutscene() {
    if (cutscene)
        cutscene->finished.Remove(this, &CutsceneRoot::OnCutsceneFinished);
    OnCutseneComplete = nullptr;
    // Emptying the member here keeps a second cleanup from switching the camera on again.
    if (const Ref<Engine::Camera> camera = std::exchange(prevCamera, nullptr))
        camera->Owner().SetActive(true);
    Owner().SetActive(false);
}

void CutsceneRoot::OnUpdate() {
    // Holds are tracked only while there is a meter, so without one the cutscene cannot be
    // skipped.
    if (!skipIndicator)
        return;
    const float now = Engine::Time::Now();
    if (!IsSkipHeld())
        skipCutscenePressedAtTime = 0;
    else if (skipCutscenePressedAtTime == 0)
        skipCutscenePressedAtTime = now;
    if (skipCutscenePressedAtTime == 0) {
        skipIndicator->SetProgress(0);
        return;
    }
    const float held = now - skipCutscenePressedAtTime;
    // A hold from 12.0 to 12.5 shows 0.525, and a full second shows 1.05. The clamp keeps a longer
    // hold from filling it further.
    skipIndicator->SetProgress(std::clamp(held, 0.0f, 1.0f) * skipMeterOverfill);
    if (held > HOLD_SKIP_DURATION)
        OnCutsceneFinished();
}

void CutsceneRoot::OnCutsceneFinished() {
    // A skipped timeline may still reach its end; with the handler removed, that end does not call
    // back a second time.
    if (cutscene)
        cutscene->finished.Remove(this, &CutsceneRoot::OnCutsceneFinished);
    if (OnCutseneComplete)
        OnCutseneComplete();
}

bool CutsceneRoot::IsSkipHeld() {
    // The mouse's button is among the touches.
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    // A touch that is over does not prolong the hold, even while it is still listed.
    return RemapInputHelper::GetButtonAll(RemapInputHelper::ActionIdCancel, true) ||
           std::ranges::any_of(touches, [](const Engine::Touch& touch) { return !touch.IsOver(); });
}

} // namespace Vornhalt
