#pragma once

#include "world/sky/TovraskFog.h"

namespace Engine {
class RenderTexture;
class Shader;
class Texture;
} // namespace Engine

namespace Vornhalt::Rendering {

/// Paints what a camera would see of two blended skies into a small texture.
class SkyBufferComputeController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Unset until it has first been painted.
    Ref<Engine::Texture> CustomSkyboxTexture() const;
    /// Takes the fog's skies, keeping its own for one that is missing, and paints. Only while `Enabled`.
    void UpdateSkyboxSettings(const TovraskFog& fog, const TovraskFog::CamScreenCorners& corners);

private:
    void UpdateComputeShader(const TovraskFog::CamScreenCorners& corners, float blendFactor);

    Ref<Engine::Shader> SkyBufferCompute;
    bool Enabled = false;
    Ref<Engine::Cubemap> Skybox1;
    Ref<Engine::Cubemap> Skybox2;
    int TextureWidth = 512;
    int TextureHeight = 512;
    float gamma = 1;

    Ref<Engine::Material> material;
    Ref<Engine::RenderTexture> computeOutputTexture;
};

} // namespace Vornhalt::Rendering

namespace Vornhalt {

/// Marks the child of a camera that paints its sky.
class AuxiliaryRendering final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::Texture> CustomSkyboxTexture() const;
    void UpdateSkyboxSettings(const TovraskFog& fog, const TovraskFog::CamScreenCorners& corners);

private:
    Ref<Rendering::SkyBufferComputeController> SkyBufferController;
};

} // namespace Vornhalt
