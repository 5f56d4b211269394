#pragma once

#include "engine/render/post/PictureFilter.h"

namespace Engine {

/// Lets bright things glow. The glow is worked out at the fraction of the size that the quality level names.
class Bloom final : public PostEffect {
public:
    void Describe(Fields& fields) override;
    bool HasEffect() const override;
    void Render(const FilterContext& context) override;

    /// 0.05 is a faint glow and 0.2 a strong one.
    float intensity = 0.1f;
    /// Only what is brighter glows. Also at 0, dim things glow far less than bright ones.
    float threshold = 0;
    /// How far it spreads, from 1 to 10.
    float diffusion = 7;
    /// Smudges on the lens, which the glow lights up.
    Ref<Texture> dirtTexture;
    /// At 10, white dirt doubles the glow.
    float dirtIntensity = 0;
};

} // namespace Engine
