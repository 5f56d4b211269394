/*
 * Films the end of a song from a second walker that carries a clone of the player's camera.
 * AddEndAnimation turns the player's own camera off, then makes the walker and after it the clone,
 * which hangs below it. While endWalker is set, OnUpdate calls UpdateEndAnimation, which brakes
 * and lifts that walker and moves the player's own along the track. RemoveEndAnimation takes the
 * walker away, and the clone with it.
 */
#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "flow/session/GameSession.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"
#include "world/camera/GameCamera.h"
#include "world/sky/AuxiliaryRendering.h"
#include "world/walker/LevelUpItemWalker.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

constexpr float secondsUntilHudIsOff = 1;
/// Units a second that the end camera loses each second.
constexpr float braking = 2;
// Braking goes in steps and would carry the speed below zero; from here down it counts as standing
// still.
constexpr float slowestSpeed = 0.001f;

} // namespace

void GameCamera::AddEndAnimation() {
    player->SplineGeometryOutro();
    player->playerHUD->OnEndAnimation();
    Engine::Canvas* canvas = &*player->canvas;
    DelayedAction::UnscaledTime().Delay(secondsUntilHudIsOff,
                                        {canvas, [canvas] { canvas->SetEnabled(false); }});

    SetFilming(false);
    if (streakSettings)
        streakSettings->HidePlayerLevelObjects();
    CreateEndWalker();
    CreateEndCamera();
    endedAt = Engine::Time::Now();
}

void GameCamera::CreateEndWalker() {
    endWalker =
        Engine::SceneObject::Create("EndWalker", playerWalker->Transform().Parent())->AddComponent<Walker>();
    endWalker->levelManager = playerWalker->levelManager;
    endWalker->lookAhead = playerWalker->lookAhead;
    // Starts as fast as the player's walker is at this moment; from then on only this copy is
    // braked.
    endWalker->walkerSpeed = playerWalker->Speed();
    endWalker->SetPosInSpline(playerWalker->PosInSpline());
    // Where the track has run out there is nothing to snap to.
    endWalker->Transform().SetPositionAndRotation(playerWalker->Transform().Position(),
                                                  playerWalker->Transform().Rotation());
    endWalker->SnapToPosition();
}

void GameCamera::CreateEndCamera() {
    endCamera = Engine::Instantiate(Camera(), endWalker->Transform());
    // The clone is made after SetFilming(false), so its camera has to be turned on here, and its
    // sky object in the loop below.
    endCamera->SetEnabled(true);
    Engine::SceneObject& clone = endCamera->Owner();
    // Removed at once, so that the copied GameCamera does not go on to update and shake the clone.
    Engine::DestroyImmediate(clone.GetComponent<GameCamera>());
    Engine::DestroyImmediate(clone.GetComponent<ShipPickupStreakSettings>());
    for (const Ref<Engine::Transform>& child : clone.Transform().Children()) {
        if (child->Owner().GetComponent<AuxiliaryRendering>())
            child->Owner().SetActive(true);
        else
            Engine::Destroy(child);
    }

    const Engine::Transform& mount = *Transform().Parent();
    // The clone hangs directly below the walker, so it takes the place of the mount. Using the
    // mount's pose and not the camera's leaves out any shake of the moment.
    clone.Transform().SetLocalPosition(mount.LocalPosition());
    clone.Transform().SetLocalRotation(mount.LocalRotation());
    endWalker->CameraMount = clone.Transform();
    endWalker->cameraOriginPos = mount.LocalPosition();
}

void GameCamera::UpdateEndAnimation() {
    const float seconds = Engine::Time::Delta();
    endWalker->walkerSpeed -= braking * seconds;
    // From 20 units a second the end camera stops after about 10 seconds, and the player's
    // walkerSpeed is set to 0 with it. Later updates come through here again and keep both at 0.
    if (endWalker->walkerSpeed <= slowestSpeed)
        endWalker->walkerSpeed = playerWalker->walkerSpeed = 0;

    // The curve is read by the seconds since the end and not by the speed, so the camera can still
    // rise once it has stopped moving forward.
    const float riseSpeed =
        player->gameSession->isInFirstBoot ? 0 : EndCameraYChange.Evaluate(Engine::Time::Now() - endedAt);
    endWalker->SetPosInSpline(endWalker->PosInSpline() +
                              glm::vec3(0, riseSpeed, endWalker->walkerSpeed) * seconds);
    endWalker->SnapToPosition();

    playerWalker->SetPosInSplineZ(playerWalker->PosInSplineZ() + playerWalker->Speed() * seconds);
    playerWalker->SnapToPosition();
}

// Can be called without a closing shot. It does not turn the player's camera on again; Reset does
// that by way of RemoveStartAnimation. The start item is only hidden here, and Cleanup destroys
// it.
void GameCamera::RemoveEndAnimation() {
    endCamera = nullptr;
    if (endWalker)
        Engine::Destroy(std::exchange(endWalker, nullptr)->Owner());
    if (startItemWalker)
        startItemWalker->Owner().SetActive(false);
}

} // namespace Vornhalt
