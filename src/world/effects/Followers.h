#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Camera;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

/// Takes on another object's local angles, each times a factor.
class FollowLocalRotatation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<Engine::Transform> follow;
    glm::vec3 AxisScale{1, 1, -1};
};

/// Moves its object along a line as its player's field of view widens, also beyond the two given places.
class FovLocalSpaceLerp final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    glm::vec3 LocalPositionAtFov60{0};
    glm::vec3 LocalPositionAtFov110{1};
    float lastFov = 0;
    Ref<Tovrask::Player> player;
};

/// Turns the first camera in its tree as the main camera is turned, or the last one while there is none.
class RotateWithMainCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool followFOV = false;
    Ref<Engine::Camera> cameraFov;
    Ref<Engine::Camera> lastCamera;
};

} // namespace Vornhalt
