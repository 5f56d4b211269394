/*
 * Moves the walker's camera mount after the ship, with its own follow factors and offset for each
 * steer mode, and blends between modes. Setup comes first, since mode changes and movement use the
 * ship, walker and camera that it stores. ChangeMode starts a blend; UpdateMovement then computes
 * the old and the new mode afresh and mixes them, so both follow the ship while the blend lasts. A
 * pickup starts a timed swing that only the fly displacement reads. The tuning values come from
 * the profile for the current screen shape.
 */
#include "world/camera/CameraController.h"

#include "engine/content/Fields.h"
#include "engine/host/Application.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/time/GameTime.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

// Used when no profile fits the screen shape. Its zero follow factors detach the camera from the
// ship, and its zero swing duration makes the progress infinite or NaN, which IsUnderWay rejects,
// so the empty curve is not evaluated.
const CameraController::CameraProfile noProfile{.DefaultFOV = 0,
                                                .flyCameraFollow = glm::vec3(0),
                                                .flyLookAhead = glm::vec3(0),
                                                .flyCameraFollowPickup = glm::vec3(0),
                                                .flyOffsetCurve = {},
                                                .flyOffsetAtPickupDuration = 0,
                                                .coastCameraFollow = glm::vec3(0),
                                                .coastLookAhead = glm::vec3(0),
                                                .rollCameraFollow = glm::vec3(0),
                                                .rollLookAhead = glm::vec3(0)};

// Negative progress, when the time has gone back to before the pickup, counts as no swing.
bool IsUnderWay(float progress) {
    return progress > 0 && progress < 1;
}

} // namespace

ENGINE_REGISTER(CameraController);

void CameraController::CameraProfile::Describe(Engine::Fields& fields) {
    fields("profileType", profileType);
    fields("DefaultFOV", DefaultFOV);
    fields("flyCameraFollow", flyCameraFollow);
    fields("flyOffset", flyOffset);
    fields("flyLookAhead", flyLookAhead);
    fields("flyCameraFollowPickup", flyCameraFollowPickup);
    fields("flyOffsetAtPickup", flyOffsetAtPickup);
    fields("flyOffsetCurve", flyOffsetCurve);
    fields("flyOffsetAtPickupDuration", flyOffsetAtPickupDuration);
    fields("coastCameraFollow", coastCameraFollow);
    fields("coastOffset", coastOffset);
    fields("coastLookAhead", coastLookAhead);
    fields("rollCameraFollow", rollCameraFollow);
    fields("rollOffset", rollOffset);
    fields("rollLookAhead", rollLookAhead);
}

void CameraController::Describe(Engine::Fields& fields) {
    fields("CameraProfiles", CameraProfiles);
    fields("duration", duration);
}

void CameraController::Setup(Ref<Walker> playerWalker, Ref<Engine::Transform> shipMount, bool hasTwoPlayers) {
    constexpr float longAgo = -1000;
    walker = playerWalker;
    ship = shipMount;
    isTwoPlayer = hasTwoPlayers;
    // A pickup this far back means that no swing is running at the start: at time 0 a duration of
    // 2 gives a progress of 500.
    flyPickupTime = longAgo;
    tAtPickup = 0;
    // Inactive objects are searched too, so the camera is found even while it is switched off.
    fovCamera =
        walker->CameraMount->Owner().GetComponentInChildren<Engine::Camera>(Engine::Inactive::Include);
}

void CameraController::ChangeMode(SteerMode newMode) {
    constexpr double earliestBlend = 1;
    prevSteerMode = std::exchange(steerMode, newMode);
    startTime = GameTime::Instance().Time();
    // Within the first second a change takes effect at once: a mode set at 0.5 does not blend, one
    // set at 3 does.
    isInTransition = startTime > earliestBlend;
    if (newMode != SteerMode::Fly)
        ship->SetLocalRotation(Engine::noRotation);
}

float CameraController::GetFOV() const {
    return Profile().DefaultFOV;
}

void CameraController::DidPickupInFlyMode() {
    // A pickup during a swing does not restart it; it only records the curve's value at that
    // moment, which FlyDisplacement mixes in. Otherwise a new swing starts with nothing to mix in.
    if (const float progress = SwingProgress(); IsUnderWay(progress)) {
        tAtPickup = Profile().flyOffsetCurve.Evaluate(progress);
    } else {
        tAtPickup = 0;
        flyPickupTime = static_cast<float>(GameTime::Instance().Time());
    }
}

void CameraController::UpdateMovement() {
    constexpr float pullToShip = 0.5f;
    // This comes first because it also updates isInTransition, which is tested at the end.
    const float t = AdvanceBlend();
    const float eased = Engine::SmoothStep(0, 1, t);
    walker->CameraMount->SetLocalPosition(
        Engine::Lerp(MountPosition(prevSteerMode), MountPosition(steerMode), eased));
    walker->lookAhead = Engine::Lerp(LookAhead(prevSteerMode), LookAhead(steerMode), eased);

    const bool isFlying = steerMode == SteerMode::Fly;
    // The pull changes linearly, not with the eased value: at t = 0.25 it is 0.125 when flying and
    // 0.375 otherwise. The ship stays the target until the blend is over, so that the pull can
    // fade out.
    walker->lookAtTransformLerp = pullToShip * (isFlying ? t : 1 - t);
    if (isFlying)
        walker->lookAtTransform = ship;
    else if (!isInTransition)
        walker->lookAtTransform = nullptr;
}

void CameraController::FollowScreenShape() {
    const glm::ivec2 size = Engine::Screen::Size();
    // A square screen counts as landscape.
    currentProfile = size.x >= size.y ? ProfileType::Landscape : ProfileType::Portrait;
}

const CameraController::CameraProfile& CameraController::Profile() const {
    const auto profile = std::ranges::find(CameraProfiles, currentProfile, &CameraProfile::profileType);
    return profile != CameraProfiles.end() ? *profile : noProfile;
}

float CameraController::AdvanceBlend() {
    // A blend that started at 10 with a duration of 2 is at 0.25 at time 10.5. Once it has ended,
    // only ChangeMode starts another, even if the time runs back into its span.
    const auto t = static_cast<float>((GameTime::Instance().Time() - startTime) / duration);
    // Below 0 the song has been restarted.
    isInTransition = isInTransition && t >= 0 && t < 1;
    return isInTransition ? t : 1;
}

float CameraController::SwingProgress() const {
    return (static_cast<float>(GameTime::Instance().Time()) - flyPickupTime) /
           Profile().flyOffsetAtPickupDuration;
}

glm::vec3 CameraController::MountPosition(SteerMode mode) const {
    // A wider view moves the camera closer, so that the ship does not shrink as much.
    constexpr float neutralFieldOfView = 60;
    constexpr float forwardPerDegree = 0.005f;
    // At a field of view of 80 the mount moves 0.1 forward, at 50 it moves 0.05 back.
    const glm::vec3 origin = walker->cameraOriginPos + Engine::Axis::forward *
                                                           (fovCamera->fieldOfView - neutralFieldOfView) *
                                                           forwardPerDegree;

    const CameraProfile& profile = Profile();
    if (mode == SteerMode::Fly)
        return origin + FlyDisplacement();
    // The vectors multiply axis by axis, so a follow factor of 0 makes the camera ignore the ship
    // on that axis.
    if (mode == SteerMode::Coast)
        return origin + ship->LocalPosition() * profile.coastCameraFollow + profile.coastOffset;
    // Any mode besides Fly and Coast gets the roll values, here and in LookAhead.
    return origin + ship->LocalPosition() * profile.rollCameraFollow + profile.rollOffset;
}

glm::vec3 CameraController::FlyDisplacement() const {
    const glm::vec3 splitScreenFollow{2.2f, 2, 1};
    constexpr float earlySwing = 0.25f;

    const CameraProfile& profile = Profile();
    const glm::vec3 follow =
        ship->LocalPosition() * profile.flyCameraFollow * (isTwoPlayer ? splitScreenFollow : glm::vec3(1));
    const float t = SwingProgress();
    if (!IsUnderWay(t))
        return follow + profile.flyOffset;

    const float swing = profile.flyOffsetCurve.Evaluate(t);
    // Early in the swing the recorded value softens the offset, with the curve's weight rising
    // from 0.5 to 0.625. With 0.2 recorded and a curve value of 0.4 at t = 0.1, the weight 0.55
    // gives 0.31.
    const float offsetSwing =
        t < earlySwing && tAtPickup > 0 ? Engine::Lerp(tAtPickup, swing, (1 + t) / 2) : swing;
    // Where the curve is at 1, the ship's position no longer counts and the mount stands at a
    // fixed place. The follow part uses the plain curve value; only the offset is softened.
    return Engine::Lerp(follow, profile.flyCameraFollowPickup, swing) +
           Engine::Lerp(profile.flyOffset, profile.flyOffsetAtPickup, offsetSwing);
}

glm::vec3 CameraController::LookAhead(SteerMode mode) const {
    const CameraProfile& profile = Profile();
    return mode == SteerMode::Fly     ? profile.flyLookAhead
           : mode == SteerMode::Coast ? profile.coastLookAhead
                                      : profile.rollLookAhead;
}

} // namespace Vornhalt
