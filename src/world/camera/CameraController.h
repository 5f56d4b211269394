#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/ModeType.h"

namespace Engine {
class Camera;
}

namespace Vornhalt {

class Walker;

/// Places one player's camera mount, and aims it, for the way that the ship is being steered.
class CameraController final : public Engine::Component {
public:
    enum class ProfileType { Portrait, Landscape };

    /// The camera's places on one shape of screen. In each mode the mount stands at its origin, plus the
    /// ship's local position times the "follow", plus the offset; it looks z of the look-ahead down the
    /// track.
    struct CameraProfile {
        ProfileType profileType = ProfileType::Portrait;
        /// Vertical, in degrees.
        float DefaultFOV = 90;

        glm::vec3 flyCameraFollow{1};
        glm::vec3 flyOffset{0};
        glm::vec3 flyLookAhead{0, 0, 10};
        /// After a hit in flight the mount swings out to the sum of these two, along the curve over 0..1.
        glm::vec3 flyCameraFollowPickup{1};
        glm::vec3 flyOffsetAtPickup{0};
        Engine::Curve flyOffsetCurve = Engine::Curve::Linear(0, 0, 1, 1);
        float flyOffsetAtPickupDuration = 2;

        glm::vec3 coastCameraFollow{1};
        glm::vec3 coastOffset{0};
        glm::vec3 coastLookAhead{0, 0, 10};

        glm::vec3 rollCameraFollow{1};
        glm::vec3 rollOffset{0};
        glm::vec3 rollLookAhead{0, 0, 10};

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    /// `shipMount` is the object that the steering moves the ship by.
    void Setup(Ref<Walker> playerWalker, Ref<Engine::Transform> shipMount, bool hasTwoPlayers);
    /// Blends over half a second, except in the song's first.
    void ChangeMode(SteerMode newMode);
    /// The base of the camera's field of view; 0 without a profile for this screen.
    float GetFOV() const;
    /// Swings the camera out, unless it is swinging already.
    void DidPickupInFlyMode();
    /// To be called after the ship has moved.
    void UpdateMovement();

    /// One for each shape of screen.
    std::vector<CameraProfile> CameraProfiles;

private:
    void OnCreate() override { FollowScreenShape(); }
    void OnUpdate() override { FollowScreenShape(); }
    void FollowScreenShape();

    const CameraProfile& Profile() const;
    /// From 0 to 1 over a blend of modes, which it ends there.
    float AdvanceBlend();
    /// Between 0 and 1 while the camera swings out.
    float SwingProgress() const;
    glm::vec3 MountPosition(SteerMode mode) const;
    glm::vec3 FlyDisplacement() const;
    glm::vec3 LookAhead(SteerMode mode) const;

    Ref<Walker> walker;
    Ref<Engine::Transform> ship;
    Ref<Engine::Camera> fovCamera;
    bool isTwoPlayer = false;
    ProfileType currentProfile = ProfileType::Portrait;

    SteerMode steerMode = SteerMode::Roll;
    SteerMode prevSteerMode = SteerMode::Roll;
    bool isInTransition = false;
    double startTime = 0;
    double duration = 0.5;

    float flyPickupTime = 0;
    /// Where the swing was at a hit that came during it.
    float tAtPickup = 0;
};

} // namespace Vornhalt
