/*
 * Draws the glow by halving the picture level by level, blurring a copy of each level and
 * compositing the copies with the source. Render first hands the fields to one material, then
 * binds each blurred level to a texture property of that material, so the composite pass finds
 * them all there. EnsureMaterial creates the material on first use and OnDisable destroys it; the
 * setters for the dirt's offset and scale write to the same one. LumethSettings copies the
 * adjustable fields out of one effect and into another, but leaves the player count and the shader
 * alone.
 */
#include "world/camera/LumethNaturalBloomAndDirtyLens.h"

#include "engine/content/Fields.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/Shader.h"
#include "engine/render/texture/RenderTexture.h"

namespace Vornhalt {
namespace {

using Engine::PropertyId;
using Engine::TemporaryTexture;

// The values go to Blit as the pass to run, so their order has to match the order of the passes in
// the shader.
enum Pass { composite, downsample, blurUpright, blurAcross };

constexpr PropertyId bloomIntensityId = "_BloomIntensity";
constexpr PropertyId lensDirtIntensityId = "_LensDirtIntensity";
constexpr PropertyId lensDirtId = "_LensDirt";
constexpr PropertyId flarePowerId = "_FlarePower";
constexpr PropertyId maskOffsetId = "maskOffset";
constexpr PropertyId maskSizeId = "maskSize";
constexpr PropertyId playerCountId = "playerCount";
constexpr PropertyId blurSizeId = "_BlurSize";

struct BlurLevel {
    PropertyId textureId;
    float spread;
};

// Ordered from the largest level to the smallest, and Render makes one level for each entry. A
// source 1920 wide gives 960, 480, 240, 120, 60 and 30. The spread scales the blur widths of its
// level.
constexpr BlurLevel levels[] = {{"_Bloom0", 0.5f}, {"_Bloom1", 0.5f}, {"_Bloom2", 0.75f},
                                {"_Bloom3", 1},    {"_Bloom4", 1},    {"_Bloom5", 1}};
constexpr float blurSize = 4;

TemporaryTexture Drawn(const Engine::Texture& source, glm::ivec2 size, const Engine::Material& material,
                       Pass pass) {
    TemporaryTexture result(size, source.Format());
    Engine::Graphics::Blit(&source, *result, material, pass);
    return result;
}

// Both passes read the same width, so it is set once before them. The upright result is a
// temporary that lives until the end of the return expression, long enough for the second pass to
// read it.
TemporaryTexture Blurred(const Engine::Texture& source, Engine::Material& material, float width) {
    material.SetFloat(blurSizeId, width);
    return Drawn(*Drawn(source, source.Size(), material, blurUpright), source.Size(), material, blurAcross);
}

} // namespace

ENGINE_REGISTER(LumethNaturalBloomAndDirtyLens);
ENGINE_REGISTER(LumethSettingsCollection);

void LumethNaturalBloomAndDirtyLens::Describe(Engine::Fields& fields) {
    fields("shader", shader);
    fields("bloomIntensity", bloomIntensity);
    fields("lensDirtIntensity", lensDirtIntensity);
    fields("lensDirtTexture", lensDirtTexture);
    fields("FlarePower", FlarePower);
    fields("maskOffset", maskOffset);
    fields("maskSize", maskSize);
    fields("playerCount", playerCount);
}

bool LumethNaturalBloomAndDirtyLens::HasEffect() const {
    // One strength other than zero is enough.
    const bool shows = bloomIntensity != 0 || lensDirtIntensity != 0 || FlarePower != 0;
    return shows && Engine::Quality::Current().hasLensEffects &&
           Engine::Graphics::CanDrawInto(Engine::TextureFormat::RgbaHalf);
}

void LumethNaturalBloomAndDirtyLens::Render(const Engine::FilterContext& context) {
    Engine::Material& lens = EnsureMaterial();
    // This is e^x - 1: 0 stays 0, 0.05 becomes about 0.051 and 1 about 1.72, so the strength rises
    // faster the higher the field is set.
    lens.SetFloat(bloomIntensityId, std::expm1(bloomIntensity));
    lens.SetFloat(lensDirtIntensityId, std::expm1(lensDirtIntensity));
    lens.SetFloat(flarePowerId, FlarePower);
    lens.SetFloat(maskOffsetId, maskOffset);
    lens.SetFloat(maskSizeId, maskSize);
    lens.SetInt(playerCountId, playerCount);
    lens.SetTexture(lensDirtId, lensDirtTexture);

    context.source.filterMode = Engine::FilterMode::Bilinear;
    std::optional<TemporaryTexture> sharp;
    // Holds the blurred levels beyond the loop, because the composite pass after it samples all of
    // them.
    std::array<std::optional<TemporaryTexture>, std::size(levels)> glows;
    for (std::size_t index = 0; index < glows.size(); ++index) {
        // Each level is halved from the unblurred one before it, not from its glow, so the blurs
        // don't pile up down the chain. The old texture is replaced only once the new one has been
        // drawn from it.
        const Engine::Texture& larger = sharp ? **sharp : context.source;
        sharp = Drawn(larger, larger.Size() / 2, lens, downsample);
        const float spread = levels[index].spread;
        // With a blurSize of 4 the widths are 2 and then 3 times the spread: 1 and 1.5 for the
        // first level, 2 and 3 for the last.
        glows[index] =
            Blurred(*Blurred(**sharp, lens, spread * blurSize / 2), lens, spread * (blurSize / 2 + 1));
        lens.SetTexture(levels[index].textureId, **glows[index]);
    }
    Engine::Graphics::Blit(&context.source, context.destination, lens, composite);
}

// Can be called before the first Render, since it creates the material if need be.
void LumethNaturalBloomAndDirtyLens::SetTextureOffset(glm::vec2 offset) {
    EnsureMaterial().SetTextureOffset(lensDirtId, offset);
}

void LumethNaturalBloomAndDirtyLens::SetTextureScale(glm::vec2 scale) {
    EnsureMaterial().SetTextureScale(lensDirtId, scale);
}

void LumethNaturalBloomAndDirtyLens::OnDisable() {
    Engine::DestroyImmediate(material);
}

Engine::Material& LumethNaturalBloomAndDirtyLens::EnsureMaterial() {
    if (!material)
        material = Engine::Material::Create(*this, shader);
    return *material;
}

void LumethSettings::Sample(Ref<LumethNaturalBloomAndDirtyLens> effect) {
    // Filled by position, so the order here has to follow the declaration of the fields in
    // LumethSettings. Two floats that changed places would still compile.
    if (effect)
        *this = {effect->bloomIntensity, effect->lensDirtIntensity, effect->lensDirtTexture,
                 effect->FlarePower,     effect->maskOffset,        effect->maskSize};
}

void LumethSettings::Apply(Ref<LumethNaturalBloomAndDirtyLens> effect) const {
    if (!effect)
        return;
    effect->bloomIntensity = BloomIntensity;
    effect->lensDirtIntensity = LensDirtyIntensity;
    effect->lensDirtTexture = LensDirtyTexture;
    effect->FlarePower = FlarePower;
    effect->maskOffset = MaskOffset;
    effect->maskSize = MaskSize;
}

} // namespace Vornhalt
