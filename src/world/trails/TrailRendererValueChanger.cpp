/*
 * Turns a trail on and off gradually by scaling its widths and the alpha of its tint together.
 * `Show` only records the direction, start and length of a fade and enables the component; the
 * late updates do the fading and disable it at the end.
 */
#include "world/trails/TrailRendererValueChanger.h"

#include "engine/render/material/Material.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/time/GameTime.h"

namespace Vornhalt {
namespace {

constexpr Engine::PropertyId tintId = "_TintColor";

} // namespace

ENGINE_REGISTER(TrailRendererValueChanger);

void TrailRendererValueChanger::OnCreate() {
    SetEnabled(show);
    trail = Owner().GetComponent<Engine::TrailRenderer>();
    if (!trail)
        return;
    // Read before `SetStrength(0)` below overwrites both widths.
    startWidth = trail->startWidth;
    endWidth = trail->endWidth;
    trail->emitting = false;
    SetStrength(0);
}

void TrailRendererValueChanger::Show(bool doShow, float transitionDuration) {
    if (std::exchange(show, doShow) == doShow)
        return;
    duration = transitionDuration > 0 ? transitionDuration : 1;
    startTime = GameTime::Instance().Time();
    SetEnabled(true);
}

void TrailRendererValueChanger::OnLateUpdate() {
    const auto progress = static_cast<float>((GameTime::Instance().Time() - startTime) / duration);
    const bool hasEnded = progress < 0 || progress >= 1;
    const float share = hasEnded ? 1 : progress;
    // A quarter of the way through, showing gives 0.25 and hiding gives 0.75.
    SetStrength(show ? share : 1 - share);
    // Emits from the first step of a fade in, but stops only when a fade out is complete.
    if (show || hasEnded)
        trail->emitting = show;
    SetEnabled(!hasEnded);
}

void TrailRendererValueChanger::SetStrength(float strength) {
    trail->startWidth = strength * startWidth;
    trail->endWidth = strength * endWidth;
    Engine::Material& material = trail->OwnMaterial();
    material.SetColor(tintId, material.GetColor(tintId).WithAlpha(strength));
}

} // namespace Vornhalt
