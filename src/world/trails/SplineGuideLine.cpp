/*
 * Fades the tint's alpha up and down in a cosine wave, alternating with random pauses. `timer`
 * serves both phases, with `isDown` telling which one runs, and stands still while hidden.
 */
#include "world/trails/SplineGuideLine.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {
namespace {

constexpr Engine::PropertyId tintId = "_TintColor";
constexpr float pulseSeconds = 3.6f;
constexpr float faintest = 0.1f;
constexpr float shortestPause = 1.6f;
constexpr float longestPause = 4;

} // namespace

ENGINE_REGISTER(SplineGuideLine);

void SplineGuideLine::Describe(Engine::Fields& fields) {
    fields("Color", color);
}

void SplineGuideLine::Show() {
    isHidden = false;
    SetOpacity(color.a);
}

void SplineGuideLine::Hide() {
    isHidden = true;
    SetOpacity(0);
}

void SplineGuideLine::OnLateUpdate() {
    if (isHidden)
        return;
    timer += Engine::Time::Delta();
    // Starts at `faintest`, peaks at `color.a` after 1.8 seconds and is back at 3.6. A pause sets
    // nothing, so the last opacity stays, including the full one from `Show`.
    if (!isDown)
        SetOpacity(
            Engine::Lerp(faintest, color.a, (1 - std::cos(2 * Engine::pi * timer / pulseSeconds)) / 2));
    if (timer <= (isDown ? downTime : pulseSeconds))
        return;
    timer = 0;
    isDown = !isDown;
    // Drawn anew for each pause; the initial 0 lets the first pulse begin almost at once.
    if (isDown)
        downTime = Engine::Random::Shared().Range(shortestPause, longestPause);
}

void SplineGuideLine::SetOpacity(float alpha) const {
    Owner().GetComponent<Engine::Renderer>()->OwnMaterial().SetColor(tintId, color.WithAlpha(alpha));
}

} // namespace Vornhalt
