#include "engine/render/lighting/Fog.h"

#include "engine/render/lighting/RenderSettings.h"

namespace Engine {
namespace {

constexpr PropertyId colorId = "_FogColor";
constexpr PropertyId skyId = "_FogSky";
constexpr PropertyId rangeId = "_FogRange";
constexpr PropertyId curveId = "_FogCurve";

// A cubic is far cheaper for each pixel than an exponential. Ending at these multiples of 1 / density, the
// two eased curves stay within a twentieth of the two exponential ones.
constexpr float exponentialReach = 3.5f;
constexpr float exponentialSquaredReach = 1.8f;

constexpr float thinnest = 1e-6f;

} // namespace

Fog Fog::Of(const RenderSettings& settings) {
    if (!settings.fog)
        return {};
    const Color color = settings.fogColor;
    const float distance = 1 / std::max(settings.fogDensity, thinnest);
    switch (settings.fogMode) {
    case FogMode::Exponential:
        return {.color = color, .end = exponentialReach * distance, .curve = FogCurve::EaseOut};
    case FogMode::ExponentialSquared:
        return {.color = color, .end = exponentialSquaredReach * distance, .curve = FogCurve::EaseInOut};
    default:
        return {.color = color, .start = settings.fogStartDistance, .end = settings.fogEndDistance};
    }
}

void Fog::WriteTo(ShaderValues& values) const {
    const glm::vec3 cubics[] = {{1, 0, 0}, {3, -3, 1}, {0, 3, -2}};
    values.SetColor(colorId, color);
    values.SetTexture(skyId, sky);
    values.SetVector(rangeId, {start, 1 / std::max(end - start, thinnest), 0, 0});
    values.SetVector(curveId, cubics[static_cast<int>(curve)] * color.a);
}

} // namespace Engine
