#pragma once

#include "engine/scene/Component.h"
#include "framework/UpdateOrders.h"
#include "framework/Vocabulary.h"
#include "framework/tween/Tween.h"
#include "world/track/ImprovedSplineData.h"

#include <optional>

namespace Vornhalt::Level {
class LevelManager;
}

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt {

/// Carries its object, and a camera on it, along the track by the song's clock.
class Walker final : public Engine::Component {
public:
    /// Lanes lie this many degrees apart around the track.
    static constexpr float laneAngle = 120;
    static constexpr int laneCount = 3;

    void Describe(Engine::Fields& fields) override;
    int UpdateOrder() const override { return UpdateOrders::walker; }

    /// Its place in track space: x to the right, y up, z the distance travelled.
    glm::vec3 PosInSpline() const { return posInSpline; }
    void SetPosInSpline(glm::vec3 position);
    float PosInSplineZ() const { return posInSpline.z; }
    void SetPosInSplineZ(float z) { SetPosInSpline({posInSpline.x, posInSpline.y, z}); }
    /// 0 without a track.
    float GetZOfPickupSpline() const { return levelManager ? posInSpline.z : 0; }

    /// In units a second of song time.
    float Speed() const { return speedScale * (walkerSpeed + groundSpeedBoost + speedBoost); }
    /// Takes `walkerSpeed` there within a second.
    void SetSpeed(float newSpeed);
    /// Takes `speedScale` there within four seconds.
    void LerpSpeedScale(float newSpeedScale);
    /// Stops both of these where they are.
    void ResetSpeedTween();

    /// Any number will do: it is wrapped into 0..2. Unless it is instant, `rotation` eases there.
    void SetRotationLane(int lane, bool instant);

    /// Puts the object at `PosInSpline`, and turns it halfway to the track's heading (the first time, all
    /// the way). Where there is no track it stays as it is.
    void SnapToPosition();
    void ResetCameraMountPosition();

    /// Without one it stands still.
    Ref<TimingWindow::MusicHandler> musicHandler;
    /// Its track.
    std::shared_ptr<Level::LevelManager> levelManager;
    int playerIndex = 0;

    float walkerSpeed = 1;
    float speedScale = 1;
    float speedBoost = 0;
    float groundSpeedBoost = 0;
    /// How far ahead of it notes are caught.
    float pickupDistanceOffset = 0;

    /// Carries the camera. The walker slides it sideways and turns it.
    Ref<Engine::Transform> CameraMount;
    /// The mount's local position when the walker was created.
    glm::vec3 cameraOriginPos{0};
    /// The camera looks at the track z ahead.
    glm::vec3 lookAhead{0, 0, 10};
    /// Pulls the point that the camera looks at towards itself, by `lookAtTransformLerp`.
    Ref<Engine::Transform> lookAtTransform;
    float lookAtTransformLerp = 0.5f;
    /// How far the mount would slide for a track that turned off at a right angle.
    float SidewaysMovementAmount = 3;
    float SidewaysLerpFactor = 3;

    /// The roll of the lanes in degrees, and where it is easing to.
    float rotation = 0;
    float targetRotation = 0;
    float rotationLerp = 0.8f;
    /// `rotation` undone, about the forward axis.
    glm::quat ZeroRot = Engine::noRotation;
    int rotationLane = 0;
    /// As it was at the end of the update before.
    int previousRotationLane = 0;

    /// Without it the walker does nothing by itself.
    bool updatePosition = true;
    bool updateCamera = true;
    bool moveZ = true;

    /// The pose of the latest snap.
    std::optional<Level::ImprovedSplineData> currentPosAndRot;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override { previousRotationLane = rotationLane; }

    void EaseSpeedScale();
    void UpdateCamera();
    /// False when the song's clock did not move it on.
    bool Advance();
    void EaseSpeed();
    void EaseRoll();
    void SetRoll(float degrees);

    glm::vec3 posInSpline{0, -2.5f, 0};
    double prevPlaybackTime = 0;
    std::optional<Tween> speedTween;

    bool isLerpingSpeedScale = false;
    float speedScaleTargetValue = 0;
    float startSpeedScaleValue = 0;
    float startSpeedScaleTime = 0;
};

} // namespace Vornhalt
