#include "framework/math/FogState.h"

namespace Vornhalt::InCommon {

FogState FogState::GetFromRenderSettings() {
    const Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    return {.fog = settings.fog,
            .fogColor = settings.fogColor,
            .fogMode = settings.fogMode,
            .fogDensity = settings.fogDensity,
            .linearFogStart = settings.fogStartDistance,
            .linearFogEnd = settings.fogEndDistance,
            .ambientLight = settings.ambientLight};
}

void FogState::ApplyToRenderSettings() const {
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    settings.fog = fog;
    settings.fogColor = fogColor;
    settings.fogMode = fogMode;
    settings.fogDensity = fogDensity;
    settings.fogStartDistance = linearFogStart;
    settings.fogEndDistance = linearFogEnd;
    settings.ambientLight = ambientLight;
}

FogState FogState::LerpFog(const FogState& a, const FogState& b, float progress01) {
    return {.fog = a.fog,
            .fogColor = Engine::Lerp(a.fogColor, b.fogColor, progress01),
            .fogMode = a.fogMode,
            .fogDensity = Engine::Lerp(a.fogDensity, b.fogDensity, progress01),
            .linearFogStart = Engine::Lerp(a.linearFogStart, b.linearFogStart, progress01),
            .linearFogEnd = Engine::Lerp(a.linearFogEnd, b.linearFogEnd, progress01),
            .ambientLight = Engine::Lerp(a.ambientLight, b.ambientLight, progress01)};
}

} // namespace Vornhalt::InCommon
