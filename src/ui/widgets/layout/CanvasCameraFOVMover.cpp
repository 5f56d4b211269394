/*
 * Shifts a canvas sideways with the ship and in depth with the camera's field of view. Both are
 * worked out afresh each frame from the steering and camera found at start, so no error
 * accumulates.
 */
#include "ui/widgets/layout/CanvasCameraFOVMover.h"

#include "engine/content/Fields.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "gameplay/player/Steering.h"

namespace Vornhalt {

ENGINE_REGISTER(CanvasCameraFOVMover);

void CanvasCameraFOVMover::Describe(Engine::Fields& fields) {
    fields("normalFov", normalFov);
    fields("movePerFov", movePerFov);
    fields("moveScale", moveScale);
    fields("MoveCurve", MoveCurve);
}

void CanvasCameraFOVMover::OnStart() {
    // Needs a canvas among the parents. Its camera is taken once; without one the updates do
    // nothing.
    fovCamera = Owner().GetComponentInParent<Engine::Canvas>()->worldCamera;
    rectTrans = Engine::RectTransform::Of(Owner());
    steering = Owner().GetComponentInParent<Steering>();
}

void CanvasCameraFOVMover::OnUpdate() {
    constexpr float halfTrackWidth = 15;
    if (!fovCamera)
        return;
    // The result can pass 1 if the ship goes beyond 15 units from the middle.
    const float across = steering->ShipTargetLocalPosition().x / halfTrackWidth;
    // With the default values, a ship at x 7.5 gives 0.5 * 1.53 = 0.765 sideways, and a field of
    // view of 70 gives 10 * -0.028 = -0.28 in depth. The height is kept.
    rectTrans->SetAnchoredPosition3D({MoveCurve.Evaluate(across) * moveScale, rectTrans->AnchoredPosition().y,
                                      (fovCamera->fieldOfView - normalFov) * movePerFov});
}

} // namespace Vornhalt
