#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Vornhalt {

class Steering;

/// Keeps a canvas that rides with a ship in view: it leans with the steering, and comes closer as the
/// camera's field of view widens.
class CanvasCameraFOVMover final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Degrees.
    float normalFov = 60;
    float movePerFov = -0.028f;
    float moveScale = 1.53f;
    /// From the ship's place across the track to the canvas's, both from -1 to 1.
    Engine::Curve MoveCurve = Engine::Curve::Linear(-1, -1, 1, 1);

    Ref<Engine::Camera> fovCamera;
    Ref<Engine::RectTransform> rectTrans;
    Ref<Steering> steering;
};

} // namespace Vornhalt
