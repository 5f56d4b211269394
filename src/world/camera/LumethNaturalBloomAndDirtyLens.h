#pragma once

#include "engine/render/post/PictureFilter.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Shader;
}

namespace Vornhalt {

/// The fly-in's lens: a glow from six ever smaller blurs of the picture, which also lights up dirt and casts
/// flares. Only at the quality levels that have lens effects.
class LumethNaturalBloomAndDirtyLens final : public Engine::ImageEffect {
public:
    void Describe(Engine::Fields& fields) override;
    bool HasEffect() const override;
    void Render(const Engine::FilterContext& context) override;

    void SetTextureOffset(glm::vec2 offset);
    void SetTextureScale(glm::vec2 scale);

    float bloomIntensity = 0.05f;
    float lensDirtIntensity = 0.05f;
    Ref<Engine::Texture> lensDirtTexture;
    float FlarePower = 0;
    /// With several players, the stretch of the dirt's width that this camera shows.
    float maskOffset = 0;
    float maskSize = 1;
    int playerCount = 1;

private:
    void OnDisable() override;
    Engine::Material& EnsureMaterial();

    Ref<Engine::Shader> shader;
    Ref<Engine::Material> material;
};

/// What can be adjusted of a lens, to carry from one to another.
struct LumethSettings {
    /// Both do nothing without a lens.
    void Sample(Ref<LumethNaturalBloomAndDirtyLens> effect);
    void Apply(Ref<LumethNaturalBloomAndDirtyLens> effect) const;

    float BloomIntensity = 0;
    float LensDirtyIntensity = 0;
    Ref<Engine::Texture> LensDirtyTexture;
    float FlarePower = 0;
    float MaskOffset = 0;
    float MaskSize = 0;
};

/// Only marks its object.
class LumethSettingsCollection final : public Engine::Component {};

} // namespace Vornhalt
