/*
 * Plays the shot that opens a song and hands the picture over to the player's camera.
 * AddStartAnimation hangs the template's rig on the ship's mount and turns the player's camera
 * off. UpdateStartAnimation records the rig camera's pose until the animator is "Ready", then
 * moves that camera towards the player's for lerpStartCamDuration seconds, and at last removes the
 * rig and shows the interface. isInStartAnimation stands for the shot and a set lerpStartTime for
 * the blend; with neither there is no fly-in. The item that runs ahead of the ship is also made
 * and destroyed here.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/post/Bloom.h"
#include "engine/render/post/DepthOfField.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "flow/session/GameSession.h"
#include "framework/math/Easing.h"
#include "framework/time/GameTime.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/ship/ShipMount.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "world/camera/GameCamera.h"
#include "world/camera/LumethNaturalBloomAndDirtyLens.h"
#include "world/level/LevelSceneRoot.h"
#include "world/sky/TovraskFog.h"
#include "world/walker/LevelUpItemWalker.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

// These names have to match the parameters and the state in the template's animator. If "Ready" is
// never reached, the blend never begins.
constexpr Engine::AnimatorName shotParameter = "random";
constexpr Engine::AnimatorName startTrigger = "start";
constexpr Engine::AnimatorName readyState = "Ready";

/// The blend starts this far in, so that the camera does not stand still for an update.
constexpr double blendHeadStart = 0.016;

void ReseedFromCalendar() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto ticks = std::chrono::duration_cast<Ticks>(Engine::Time::Utc().time_since_epoch());
    // Replaces the engine's shared generator, so whatever draws from it afterwards is affected
    // too. The ticks are tenths of a microsecond and only their low 32 bits are kept, which repeat
    // after about 429 seconds.
    Engine::Random::Shared() = Engine::Random(static_cast<std::uint32_t>(ticks.count()));
}

} // namespace

void GameCamera::AddStartAnimation(Ref<Engine::Animator> animationTemplate, Tovrask::Player& forPlayer,
                                   int count, int startAnimationIndex) {
    startAnimation = Engine::Instantiate(animationTemplate, forPlayer.shipMount->Transform());
    startAnimation->Transform().SetLocalPosition(glm::vec3(0));
    startAnimation->Transform().SetLocalScale(glm::vec3(1));
    const Engine::SceneObject& rig = startAnimation->Owner();

    animCamera = rig.GetComponentInChildren<Engine::Camera>();
    // Has to come before the split below: it copies the whole culling mask, and would overwrite
    // the layers that the split chooses.
    CloneCameraSettings(*animCamera, *Camera());
    AddOccludeCameraTagAndTigger(*animCamera);
    SetSplitScreenCamera(count, forPlayer.Index(), *animCamera);
    animDof = animCamera->Owner().GetComponent<Engine::DepthOfField>();

    const auto lens = rig.GetComponentInChildren<LumethNaturalBloomAndDirtyLens>(Engine::Inactive::Include);
    // Without a texture for this number of players the lens keeps the one from the template.
    const Ref<Engine::Texture> dirt = forPlayer.levelSceneRoot->GetCustomLensDirtTexture(count);
    if (lens && dirt)
        lens->lensDirtTexture = dirt;

    ReseedFromCalendar();
    startAnimation->SetInteger(shotParameter, startAnimationIndex);
    startAnimation->SetTrigger(startTrigger);
    // Into the shot at once: the first picture may be drawn before the animator's first update.
    startAnimation->Update(0);
    // Gives the blend a pose to start from even if the animator is "Ready" at the next update.
    RecordStartCamera();
    isInStartAnimation = true;
    SetFilming(false);
}

// The viewport is not copied; the caller sets it by SetSplitScreenCamera.
void GameCamera::CloneCameraSettings(Engine::Camera& clone, Engine::Camera& org) {
    clone.allowHdr = org.allowHdr;
    clone.depth = org.depth;
    clone.clearFlags = org.clearFlags;
    clone.cullingMask = org.cullingMask;
    clone.fieldOfView = org.fieldOfView;
    clone.farClip = org.farClip;
    clone.nearClip = org.nearClip;
    clone.targetTexture = org.targetTexture;

    const Ref<TovraskFog> orgFog = org.Owner().GetComponent<TovraskFog>();
    const Ref<TovraskFog> cloneFog = clone.Owner().GetComponent<TovraskFog>();
    // RemoveStartAnimation ends this link by passing null.
    if (orgFog && cloneFog) {
        cloneFog->renderSkyBeyondFarclip = orgFog->renderSkyBeyondFarclip;
        orgFog->SetFogToCloneSettingsTo(cloneFog);
    }
    if (const Ref<Engine::PostProcessVolume> volume = clone.Owner().GetComponent<Engine::PostProcessVolume>())
        SetBloomSettingsForLevel(volume->Find<Engine::Bloom>(), 0);
}

bool GameCamera::IsStartLerpCompleted() const {
    if (isInStartAnimation)
        return false;
    // Without a blend there is nothing to wait for, so the answer is true. A blend that began at
    // 10 on the game clock is over once the clock has passed 12.
    return !lerpStartTime || GameTime::Instance().Time() - *lerpStartTime > lerpStartCamDuration;
}

// Reset calls this too when no fly-in was ever added, hence the tests. The references are cleared
// together with the rig, so that CullLayersWasSet no longer reaches its camera.
void GameCamera::RemoveStartAnimation() {
    isInStartAnimation = false;
    lerpStartTime.reset();
    animDof = nullptr;
    animCamera = nullptr;
    if (startAnimation)
        Engine::Destroy(std::exchange(startAnimation, nullptr)->Owner());
    if (fog)
        fog->SetFogToCloneSettingsTo(nullptr);
    SetFilming(true);
    // Gives the player's own camera its viewport and layers, by the count of the last split. A
    // count of 0 leaves the viewport as it is.
    if (player)
        SetSplitScreenCamera(playerCount, player->Index());
}

void GameCamera::UpdateStartAnimation() {
    if (isInStartAnimation) {
        if (startAnimation->CurrentState().nameHash != readyState.hash) {
            // The animator does not follow the game clock by itself, so the shot is held while
            // that clock stands.
            startAnimation->speed = GameTime::Instance().isRunning ? 1 : 0;
            RecordStartCamera();
            return;
        }
        // Runs on into the blend in this same update, so no picture is left without a new pose.
        BeginStartBlend();
    }
    if (!lerpStartTime)
        return;
    if (IsStartLerpCompleted()) {
        RemoveStartAnimation();
        ShowPlayerInterface();
    } else {
        BlendFromStartCamera();
    }
}

// The position is kept relative to the rig, so the blend's starting point travels with the ship;
// the rotation is kept in world space.
void GameCamera::RecordStartCamera() {
    const Engine::Transform& eye = animCamera->Transform();
    animVel = eye.LocalPosition() - animStartPos;
    animStartPos = eye.LocalPosition();
    animStartRot = eye.Rotation();
    animCameraFarClipPlane = animCamera->farClip;
    if (animDof) {
        dofNearRadius = animDof->nearRadius;
        dofFarRadius = animDof->farRadius;
    }
}

void GameCamera::BeginStartBlend() {
    isInStartAnimation = false;
    // A running animator would go on writing the camera's pose over that of the blend.
    startAnimation->SetEnabled(false);
    if (animDof)
        animDof->focus = player->shipMount->Transform();
    lerpStartTime = GameTime::Instance().Time() - blendHeadStart;
}

void GameCamera::BlendFromStartCamera() {
    const auto seconds = static_cast<float>(GameTime::Instance().Time() - *lerpStartTime);
    // Slow at both ends: after 0.5 of the 2 seconds the share is 0.125, after 1 second it is 0.5.
    const float share = InCommon::Easing::EaseInOutQuad(0, 1, seconds / lerpStartCamDuration);

    Engine::Transform& eye = animCamera->Transform();
    // The player's camera keeps moving, so the goal is worked out anew each time, in the space of
    // the recorded position.
    const glm::vec3 goal = eye.Parent()->InverseTransformPoint(Transform().Position());
    eye.SetLocalPosition(Engine::Lerp(animStartPos - animVel * seconds, goal, share));
    eye.SetRotation(Engine::Slerp(animStartRot, Transform().Rotation(), share));
    animCamera->farClip = Engine::Lerp(animCameraFarClipPlane, Camera()->farClip, share);
    // Starts from the present value and not from a recorded one, so each update closes a share of
    // the gap that is left. It therefore gets there sooner than the far clip, which runs from its
    // recorded start.
    animCamera->fieldOfView = Engine::Lerp(animCamera->fieldOfView, Camera()->fieldOfView, share);
    if (animDof) {
        // Both radii shrink to nothing by the end of the blend; at a share of 0.5 they are half of
        // what was recorded.
        animDof->nearRadius = (1 - share) * dofNearRadius;
        animDof->farRadius = (1 - share) * dofFarRadius;
    }
}

void GameCamera::ShowPlayerInterface() {
    player->canvas->SetEnabled(true);
    if (!player->gameSession->isInFirstBoot)
        player->playerHUD->ShowHud(false);
    // The indicator is set off for the mode that is being steered in; free flight does without it.
    if (player->steering->modeType != ModeType::Freefly)
        player->timingIndicator->TriggerIn(player->steering->modeType);
}

void GameCamera::StartStartWalker() {
    if (player->gameSession->isInFirstBoot)
        return;
    // An item from an earlier start is used again; a new one is made only after Cleanup or when
    // there was none. Without a template nothing runs ahead.
    if (!startItemWalker && StartItemWalkerTemplate)
        startItemWalker = Engine::Instantiate(StartItemWalkerTemplate, player->Transform().Parent());
    if (startItemWalker)
        startItemWalker->StartWalk(playerWalker);
}

void GameCamera::Cleanup() {
    if (startItemWalker)
        Engine::Destroy(std::exchange(startItemWalker, nullptr)->Owner());
}

} // namespace Vornhalt
