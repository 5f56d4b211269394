#pragma once

#include "engine/render/lighting/RenderSettings.h"

namespace Vornhalt::InCommon {

/// A snapshot of the fog and the ambient light that all cameras share.
struct FogState {
    bool fog = false;
    Engine::Color fogColor;
    Engine::FogMode fogMode = Engine::FogMode::Linear;
    float fogDensity = 0;
    float linearFogStart = 0;
    float linearFogEnd = 0;
    Engine::Color ambientLight;

    static FogState GetFromRenderSettings();
    void ApplyToRenderSettings() const;
    /// The switch and the mode are those of `a`.
    static FogState LerpFog(const FogState& a, const FogState& b, float progress01);
};

} // namespace Vornhalt::InCommon
