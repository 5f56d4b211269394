/*
 * Sets the player's camera up and, in every update, works out its field of view and its shake.
 * Rewire looks up the walker, the player and the bloom that the other methods use. Offsets that
 * last, those of the ground, move by tweens on the game clock; a single shake runs as a routine,
 * and UpdateShake adds the two together. The camera's local position holds nothing but shake,
 * because the mount above it does the placing.
 */
#include "world/camera/GameCamera.h"

#include "audio/items/AudioItem.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/post/Bloom.h"
#include "engine/render/post/PostProcessVolume.h"
#include "framework/time/GameTime.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"
#include "world/camera/CameraController.h"
#include "world/effects/ShakeNoise.h"
#include "world/sky/AuxiliaryRendering.h"
#include "world/sky/TovraskFog.h"
#include "world/walker/LevelUpItemWalker.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

constexpr float narrowestFieldOfView = 25;
constexpr float widestFieldOfView = 180;

/// Gives the value that of a running tween, and drops the tween at its end.
void Follow(std::optional<Tween>& tween, float& value) {
    if (!tween)
        return;
    // Written before the tween is dropped, so the value stays where the tween ended.
    value = tween->Update(GameTime::Instance().Time());
    if (tween->IsCompleted())
        tween.reset();
}

} // namespace

ENGINE_REGISTER(GameCamera);

void GameCamera::Describe(Engine::Fields& fields) {
    fields("SfxLevelUp", SfxLevelUp);
    fields("SfxLevelDown", SfxLevelDown);
    fields("ClearCamera", ClearCamera);
    fields("StartItemWalkerTemplate", StartItemWalkerTemplate);
    fields("EndCameraYChange", EndCameraYChange);
    fields("shakeSpeed", shakeSpeed);
}

Ref<Engine::Camera> GameCamera::Camera() {
    if (!camera) {
        camera = Owner().GetComponent<Engine::Camera>();
        AddOccludeCameraTagAndTigger(*camera);
    }
    return camera;
}

// Looks again at each call until it finds one, so it returns null as long as Rewire has found no
// walker.
Ref<CameraController> GameCamera::CameraController() {
    if (!cameraController && playerWalker)
        cameraController = playerWalker->Owner().GetComponent<Vornhalt::CameraController>();
    return cameraController;
}

void GameCamera::Rewire() {
    if (const Ref<Engine::PostProcessVolume> volume = Owner().GetComponent<Engine::PostProcessVolume>())
        bloom = volume->Find<Engine::Bloom>();
    playerWalker = Owner().GetComponentInParent<Walker>();
    if (playerWalker)
        player = playerWalker->Owner().GetComponent<Tovrask::Player>();
    streakSettings = Owner().GetComponent<ShipPickupStreakSettings>();
}

void GameCamera::Setup(bool renderSceneInSky) {
    fog = Owner().GetComponent<TovraskFog>();
    if (fog)
        fog->renderSkyBeyondFarclip = !renderSceneInSky;
}

void GameCamera::Reset() {
    adjustedFOV = 0;
    groundAdjustedFOV = 0;
    // A tween left running would write the old offset back at the next update.
    groundFovTween.reset();
    SetEnabled(true);
    RemoveStartAnimation();
}

// Turns off only the camera component and the sky's object. This component goes on updating, which
// the shot at the end of a song relies on.
void GameCamera::SetFilming(bool isFilming) {
    Camera()->SetEnabled(isFilming);
    if (ClearCamera)
        ClearCamera->Owner().SetActive(isFilming);
}

void GameCamera::OnUpdate() {
    UpdateFieldOfView();
    if (!player)
        return;
    // A set endWalker is what marks the closing shot as running.
    if (endWalker)
        UpdateEndAnimation();
    UpdateShake();
}

void GameCamera::UpdateFieldOfView() {
    adjustedFOV = Engine::Lerp(adjustedFOV, 0, Engine::Time::Delta());
    // The sum is clamped, not its parts: 60 from the profile, 10 from the boost and 5 from the
    // ground give 75, while a controller without a profile gives 0 and so 25.
    if (const Ref<Vornhalt::CameraController> controller = CameraController())
        Camera()->fieldOfView = Engine::Clamp(controller->GetFOV() + adjustedFOV + groundAdjustedFOV,
                                              narrowestFieldOfView, widestFieldOfView);
    Follow(groundFovTween, groundAdjustedFOV);
}

// Both tweens start from the present values, so a call in the middle of a change goes on without a
// jump: on the way from 0 to 10, a call at 4 starts at 4.
void GameCamera::AnimateGroundValues(float fov, float duration, float baseShake) {
    const double now = GameTime::Instance().Time();
    groundFovTween.emplace().Start(groundAdjustedFOV, fov, now, duration);
    groundShakeTween.emplace().Start(groundShake, baseShake, now, duration);
}

void GameCamera::PlayCameraShake(float duration, float speed, float magnitude) {
    currentShakeRoutine.Stop();
    Transform().SetLocalPosition(glm::vec3(0));
    currentShakeRoutine = StartRoutine(Shake(duration, speed, magnitude));
}

Routine GameCamera::Shake(float duration, float speed, float magnitude) {
    const float randomStart = RandomShakeStart();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::Delta();
        const float progress = elapsed / duration;
        // Stays 0 for the first half and then rises to 1. In a shake of 2 seconds it is 0.5 at 1.5
        // seconds, which leaves half the magnitude. The last step may run past the duration, and
        // the clamp then holds the shake at zero.
        const float fade = Engine::Clamp01(2 * progress - 1);
        addedShake = ShakeNoise(randomStart + progress * speed) * (1 - fade) * magnitude;
        co_yield nextStep;
    }
}

void GameCamera::UpdateShake() {
    Follow(groundShakeTween, groundShake);
    glm::vec2 offset = currentShakeRoutine.IsRunning() ? addedShake : glm::vec2(0);
    if (groundShake > 0)
        offset += ShakeNoise(shakeSpeed * static_cast<float>(GameTime::Instance().Time())) * groundShake;
    // Set afresh rather than added to, so shake never piles up into a drift.
    Transform().SetLocalPosition({offset, 0});
}

} // namespace Vornhalt
