#include "engine/render/post/Bloom.h"

#include "engine/content/Fields.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/RenderTexture.h"

namespace Engine {
namespace {

enum Pass { keepBright, shrink, spread, finishGlow, addGlow };

constexpr PropertyId thresholdId = "_Threshold";
constexpr PropertyId reachId = "_Reach";
constexpr PropertyId scatterId = "_Scatter";
constexpr PropertyId strengthId = "_Strength";
constexpr PropertyId dirtId = "_Dirt";
constexpr PropertyId dirtStrengthId = "_DirtStrength";
constexpr PropertyId wideId = "_Wide";

constexpr float glowPerIntensity = 8;
constexpr float glowPerDirtIntensity = 0.1f;
/// The share of each level that comes from the wider one below it, at the least and the most diffusion.
constexpr float leastScatter = 0.2f;
constexpr float mostScatter = 0.68f;
/// The pyramid ends at about this many rows, so the glow has one width at every screen size.
constexpr int fewestRows = 16;

/// A blurred copy of a level, mixed from itself and ever smaller ones. The topmost is finished as well.
TemporaryTexture Blur(const RenderTexture& level, Material& material, Pass lastPass) {
    TemporaryTexture smaller(level.Size() / 2, level.Format());
    Graphics::Blit(&level, *smaller, material, shrink);
    if (smaller->Height() > fewestRows)
        smaller = Blur(*smaller, material, spread);

    TemporaryTexture blurred(level.Size(), level.Format());
    material.SetTexture(wideId, *smaller);
    Graphics::Blit(&level, *blurred, material, lastPass);
    return blurred;
}

} // namespace

ENGINE_REGISTER(Bloom);

void Bloom::Describe(Fields& fields) {
    PostEffect::Describe(fields);
    fields("intensity", intensity);
    fields("threshold", threshold);
    fields("diffusion", diffusion);
    fields("dirtTexture", dirtTexture);
    fields("dirtIntensity", dirtIntensity);
}

bool Bloom::HasEffect() const {
    return intensity > 0 && Quality::Current().bloomDivisor > 0;
}

void Bloom::Render(const FilterContext& context) {
    const int divisor = Quality::Current().bloomDivisor;
    Material& material = OwnMaterial(*this, "shaders/post/Bloom");
    material.SetFloat(thresholdId, threshold);
    material.SetFloat(reachId, divisor / 4.f);
    material.SetFloat(scatterId, Lerp(leastScatter, mostScatter, InverseLerp(1, 10, diffusion)));
    material.SetFloat(strengthId, intensity * glowPerIntensity);
    material.SetTexture(dirtId, dirtTexture);
    material.SetFloat(dirtStrengthId, dirtIntensity * glowPerDirtIntensity);

    const TemporaryTexture bright(context.source.Size() / divisor, context.source.Format());
    Graphics::Blit(&context.source, *bright, material, keepBright);
    const TemporaryTexture glow = Blur(*bright, material, finishGlow);
    material.SetTexture(wideId, *glow);
    // Pixel for pixel, which is much cheaper unfiltered.
    context.source.filterMode = FilterMode::Point;
    Graphics::Blit(&context.source, context.destination, material, addGlow);
}

} // namespace Engine
