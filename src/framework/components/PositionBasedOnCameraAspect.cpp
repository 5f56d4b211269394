/*
 * Watches the screen's width over height each update and moves the object only when that ratio
 * changes.
 */
#include "framework/components/PositionBasedOnCameraAspect.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/math/Math.h"

namespace Vornhalt {

ENGINE_REGISTER(PositionBasedOnCameraAspect);

void PositionBasedOnCameraAspect::Describe(Engine::Fields& fields) {
    fields("position", position);
    fields("aspect", aspect);
    fields("UseAspectLimit", UseAspectLimit);
    fields("aspectLimit", aspectLimit);
}

void PositionBasedOnCameraAspect::OnUpdate() {
    const glm::vec2 screen = Engine::Screen::Size();
    // A screen without height is skipped, as it has no ratio. The new ratio is stored before
    // placing, so the warning about missing samples also comes once per change, not at every
    // update.
    if (screen.y > 0 && std::exchange(placedByAspect, screen.x / screen.y) != screen.x / screen.y)
        Place(placedByAspect);
}

void PositionBasedOnCameraAspect::Place(float ratio) {
    if (position.size() < 2 || aspect.size() < 2)
        return Engine::Log::Warning("Not enough positions to interpolate between");
    if (UseAspectLimit)
        ratio = std::min(ratio, aspectLimit);
    // Nothing is clamped here: with aspects 1 and 1.5, a ratio of 1.75 gives t = 1.5, which lies
    // beyond the second position.
    const float t = Math::InverseLerpUnclamped(aspect[0], aspect[1], ratio);
    Transform().SetPosition(Engine::LerpUnclamped(position[0], position[1], t));
}

} // namespace Vornhalt
