/*
 * Makes objects follow something else in the scene: another object's local angles, the field of
 * view of the player's camera, or the main camera's rotation. Each component reads its source anew
 * at every update and does nothing while the source is unset.
 */
#include "world/effects/Followers.h"

#include "engine/content/Fields.h"
#include "engine/render/camera/Camera.h"
#include "gameplay/player/Player.h"
#include "world/camera/GameCamera.h"

namespace Vornhalt {

ENGINE_REGISTER(FollowLocalRotatation);
ENGINE_REGISTER(FovLocalSpaceLerp);
ENGINE_REGISTER(RotateWithMainCamera);

void FollowLocalRotatation::Describe(Engine::Fields& fields) {
    fields("follow", follow);
    fields("AxisScale", AxisScale);
}

void FollowLocalRotatation::OnLateUpdate() {
    // The default scale of (1, 1, -1) mirrors the last axis: (10, 20, 30) becomes (10, 20, -30).
    if (follow)
        Transform().SetLocalEulerAngles(follow->LocalEulerAngles() * AxisScale);
}

void FovLocalSpaceLerp::Describe(Engine::Fields& fields) {
    fields("LocalPositionAtFov60", LocalPositionAtFov60);
    fields("LocalPositionAtFov110", LocalPositionAtFov110);
}

void FovLocalSpaceLerp::OnCreate() {
    player = Owner().GetComponentInParent<Tovrask::Player>();
}

void FovLocalSpaceLerp::OnUpdate() {
    if (!player || !player->gameCamera)
        return;
    const float fov = player->gameCamera->Camera()->fieldOfView;
    // Writes the position only when the field of view has changed. At 85 the share is 25 / 50 =
    // 0.5, halfway between the places; at 120 it is 1.2, beyond the second.
    if (std::exchange(lastFov, fov) != fov)
        Transform().SetLocalPosition(
            Engine::LerpUnclamped(LocalPositionAtFov60, LocalPositionAtFov110, (fov - 60) / (110 - 60)));
}

void RotateWithMainCamera::Describe(Engine::Fields& fields) {
    fields("followFOV", followFOV);
}

void RotateWithMainCamera::OnStart() {
    cameraFov = Owner().GetComponentInChildren<Engine::Camera>();
}

void RotateWithMainCamera::OnUpdate() {
    // The last main camera is kept, so the rotation still has a source while there is none.
    if (const Ref<Engine::Camera> main = Engine::Camera::Main())
        lastCamera = main;
    if (!lastCamera || !cameraFov)
        return;
    cameraFov->Transform().SetRotation(lastCamera->Transform().Rotation());
    if (followFOV)
        cameraFov->fieldOfView = lastCamera->fieldOfView;
}

} // namespace Vornhalt
