/*
 * Moves an object along a track by the time that the song has played, with a camera that looks
 * ahead and a roll that picks the lane. Each update first places the object and camera at the
 * distance reached so far and then advances that distance, so a step shows on the next update.
 * While the game runs with a song whose clock stands still, the speed tween and the roll wait too.
 */
#include "world/walker/Walker.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "framework/time/GameTime.h"
#include "world/track/LevelManager.h"

namespace Vornhalt {
namespace {

constexpr float fullTurn = 360;

} // namespace

ENGINE_REGISTER(Walker);

void Walker::Describe(Engine::Fields& fields) {
    fields("walkerSpeed", walkerSpeed);
    fields("speedScale", speedScale);
    fields("groundSpeedBoost", groundSpeedBoost);
    fields("pickupDistanceOffset", pickupDistanceOffset);
    fields("posInSpline", posInSpline);
    fields("CameraMount", CameraMount);
    fields("lookAhead", lookAhead);
    fields("lookAtTransform", lookAtTransform);
    fields("lookAtTransformLerp", lookAtTransformLerp);
    fields("SidewaysMovementAmount", SidewaysMovementAmount);
    fields("SidewaysLerpFactor", SidewaysLerpFactor);
    fields("rotationLerp", rotationLerp);
    fields("updatePosition", updatePosition);
    fields("updateCamera", updateCamera);
    fields("moveZ", moveZ);
    fields.AddMethod("SetSpeed", this, &Walker::SetSpeed);
}

void Walker::SetPosInSpline(glm::vec3 position) {
    if (std::isnan(position.z))
        Engine::Log::Info("NaN!");
    posInSpline = position;
}

void Walker::SetSpeed(float newSpeed) {
    constexpr double seconds = 1;
    // Starts from the current speed, so a new call halfway through a change doesn't make it jump.
    speedTween.emplace().Start(walkerSpeed, newSpeed, GameTime::Instance().Time(), seconds);
}

void Walker::LerpSpeedScale(float newSpeedScale) {
    isLerpingSpeedScale = true;
    speedScaleTargetValue = newSpeedScale;
    startSpeedScaleValue = speedScale;
    startSpeedScaleTime = static_cast<float>(GameTime::Instance().Time());
}

void Walker::ResetSpeedTween() {
    speedTween.reset();
    isLerpingSpeedScale = false;
}

void Walker::SetRotationLane(int lane, bool instant) {
    // Adding the count makes negative lanes work: -1 becomes 2, with a target of 360 - 240 = 120
    // degrees. Lane 0 gives 360, which `EaseRoll` wraps to 0.
    rotationLane = (lane % laneCount + laneCount) % laneCount;
    targetRotation = fullTurn - laneAngle * rotationLane;
    if (instant)
        SetRoll(targetRotation);
}

void Walker::SnapToPosition() {
    auto pose = levelManager ? levelManager->GetCurrentPositionAndRotation(posInSpline.z) : std::nullopt;
    if (!pose)
        return;
    // Taken while the pose still has the track's own heading, which the blend below changes.
    pose->Position = pose->OffsetPosition(posInSpline);
    // Each call halves what is left of the turn, so three calls on a straight stretch leave an
    // eighth.
    if (currentPosAndRot)
        pose->Rotation = Engine::Slerp(Transform().LocalRotation(), pose->Rotation, 0.5f);
    Transform().SetPosition(pose->Position);
    Transform().SetLocalRotation(pose->Rotation);
    currentPosAndRot = pose;
}

void Walker::ResetCameraMountPosition() {
    if (CameraMount)
        CameraMount->SetLocalPosition(cameraOriginPos);
}

void Walker::OnCreate() {
    if (CameraMount)
        cameraOriginPos = CameraMount->LocalPosition();
}

void Walker::OnUpdate() {
    if (!updatePosition)
        return;
    EaseSpeedScale();
    SnapToPosition();
    UpdateCamera();
    if (GameTime::Instance().isRunning && musicHandler && !Advance())
        return;
    EaseSpeed();
    EaseRoll();
}

void Walker::EaseSpeedScale() {
    constexpr float seconds = 4;
    if (!isLerpingSpeedScale)
        return;
    const float t = (static_cast<float>(GameTime::Instance().Time()) - startSpeedScaleTime) / seconds;
    // From 1 to 2, one second gives t = 0.25 and a scale of 1.25.
    speedScale = Engine::Lerp(startSpeedScaleValue, speedScaleTargetValue, t);
    isLerpingSpeedScale = t < 1;
}

void Walker::UpdateCamera() {
    if (!levelManager || !CameraMount || !updateCamera || !currentPosAndRot)
        return;
    const auto ahead = levelManager->GetCurrentPositionAndRotation(posInSpline.z + lookAhead.z);
    if (!ahead)
        return;
    const glm::vec3 target =
        lookAtTransform ? Engine::Lerp(ahead->Position, lookAtTransform->Position(), lookAtTransformLerp)
                        : ahead->Position;

    // The sine of the angle to the side: 0 for a target straight ahead, and 0.5 for one 30 degrees
    // to the right, which draws the mount towards 1.5 with the default amount.
    const float bend = glm::dot(Transform().Right(), Engine::Normalized(target - Transform().Position()));
    glm::vec3 mount = CameraMount->LocalPosition();
    mount.x = Engine::Lerp(mount.x, bend * SidewaysMovementAmount,
                           GameTime::Instance().DeltaFixed() * SidewaysLerpFactor);
    CameraMount->SetLocalPosition(mount);

    const glm::vec3 up = currentPosAndRot->Rotation * Engine::Axis::up;
    // Gives the target the same height offset as the walker, since the pose ahead lies on the
    // track itself.
    CameraMount->LookAt(target + up * posInSpline.y, up);
}

bool Walker::Advance() {
    const double now = musicHandler->PlaybackTime();
    // The previous time is replaced even when the clock jumps back: going from 10 to 8 gives no
    // step, and the next one counts from 8.
    const float step =
        Speed() * static_cast<float>(std::max(0.0, now - std::exchange(prevPlaybackTime, now)));
    if (moveZ)
        SetPosInSplineZ(posInSpline.z + step);
    return step > 0;
}

void Walker::EaseSpeed() {
    if (!speedTween)
        return;
    walkerSpeed = speedTween->Update(GameTime::Instance().Time());
    // Once dropped, the tween no longer overwrites what is written to `walkerSpeed` elsewhere.
    if (speedTween->IsCompleted())
        speedTween.reset();
}

void Walker::EaseRoll() {
    // A faster song rolls faster; one with beats of this length at `rotationLerp` itself.
    constexpr float referenceBeat = 0.75f;
    // At 0.5 seconds a beat and the default lerp, this is 0.8 * 0.75 / 0.5 = 1.2.
    const float rate = rotationLerp * (musicHandler ? referenceBeat / musicHandler->SecondsPerBeat : 1);
    targetRotation = Engine::Repeat(targetRotation, fullTurn);
    SetRoll(Engine::LerpAngle(rotation, targetRotation, rate * GameTime::Instance().DeltaUpdate()));
}

void Walker::SetRoll(float degrees) {
    rotation = degrees;
    ZeroRot = Engine::AngleAxis(-degrees, Engine::Axis::forward);
}

} // namespace Vornhalt
