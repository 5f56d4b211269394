/*
 * Tints the picture in one full-screen pass, with the strength handed over as the alpha of the
 * material's main colour.
 */
#include "engine/render/post/Vignette.h"

#include "engine/content/Fields.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/RenderTexture.h"

namespace Engine {

ENGINE_REGISTER(Vignette);

void Vignette::Describe(Fields& fields) {
    PostEffect::Describe(fields);
    fields("intensity", intensity);
    fields("smoothness", smoothness);
    fields("color", color);
}

bool Vignette::HasEffect() const {
    return intensity > 0 && Quality::Current().hasLensEffects;
}

void Vignette::Render(const FilterContext& context) {
    constexpr PropertyId smoothnessId = "_Smoothness";
    Material& material = OwnMaterial(*this, "shaders/post/Vignette");
    // The intensity replaces the alpha that `color` has, which therefore plays no part. An
    // intensity of 1.5 acts like 1.
    material.SetMainColor(color.WithAlpha(Clamp01(intensity)));
    // A smoothness of 0 reaches the shader as 0.01.
    material.SetFloat(smoothnessId, Clamp(smoothness, 0.01f, 1));
    context.source.filterMode = FilterMode::Point;
    Graphics::Blit(&context.source, context.destination, material);
}

} // namespace Engine
