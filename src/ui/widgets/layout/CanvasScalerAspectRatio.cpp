/*
 * Picks one of two match values for a canvas scaler by comparing the screen's width over height
 * with a limit. It does so each update, so a resized window is followed.
 */
#include "ui/widgets/layout/CanvasScalerAspectRatio.h"

#include "engine/content/Fields.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Vornhalt {

ENGINE_REGISTER(CanvasScalerAspectRatio);

void CanvasScalerAspectRatio::Describe(Engine::Fields& fields) {
    fields("Enabled", Enabled);
    fields("aspectLimit", aspectLimit);
    fields("BelowLimit", BelowLimit);
    fields("AboveLimit", AboveLimit);
}

void CanvasScalerAspectRatio::OnCreate() {
    canvasScaler = Owner().GetComponent<Engine::CanvasScaler>();
}

void CanvasScalerAspectRatio::OnUpdate() {
    const glm::vec2 screen = Engine::Screen::Size();
    // With the default limit, 4:3 (1.33) takes `BelowLimit` and 16:9 (1.78) takes `AboveLimit`, as
    // does a ratio equal to the limit.
    if (Enabled)
        canvasScaler->match = aspectLimit > screen.x / screen.y ? BelowLimit : AboveLimit;
}

} // namespace Vornhalt
