/*
 * Blends two sky cubemaps into one small texture and hands that texture out. AuxiliaryRendering
 * forwards both calls to its SkyBufferComputeController; without one it does nothing and returns
 * null. The controller creates its material and target on its first enabled update, takes over the
 * fog's cubemaps, and sends them with the corner directions to the shader. CustomSkyboxTexture
 * returns that same target from then on, so UpdateSkyboxSettings has to run before it for the
 * content to match the current view.
 */
#include "world/sky/AuxiliaryRendering.h"

#include "engine/content/Fields.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/Shader.h"
#include "engine/render/texture/Cubemap.h"
#include "engine/render/texture/RenderTexture.h"
#include "world/sky/TovraskSky.h"

namespace Vornhalt::Rendering {
namespace {

using Engine::PropertyId;

constexpr PropertyId resolutionId = "Resolution";
constexpr PropertyId gammaId = "_Gamma";
constexpr PropertyId blendFactorId = "_BlendFactor";
constexpr PropertyId skybox1Id = "Skybox1";
constexpr PropertyId skybox2Id = "Skybox2";

} // namespace

ENGINE_REGISTER(SkyBufferComputeController);

void SkyBufferComputeController::Describe(Engine::Fields& fields) {
    fields("SkyBufferCompute", SkyBufferCompute);
    fields("Enabled", Enabled);
    fields("Skybox1", Skybox1);
    fields("Skybox2", Skybox2);
    fields("TextureWidth", TextureWidth);
    fields("TextureHeight", TextureHeight);
    fields("gamma", gamma);
}

Ref<Engine::Texture> SkyBufferComputeController::CustomSkyboxTexture() const {
    return computeOutputTexture;
}

void SkyBufferComputeController::UpdateSkyboxSettings(const TovraskFog& fog,
                                                      const TovraskFog::CamScreenCorners& corners) {
    if (!Enabled)
        return;
    // Created on first use, so a controller that stays disabled costs no texture. The size is read
    // at this moment: a later change of TextureWidth would alter the Resolution sent to the
    // shader, but not the target.
    if (!computeOutputTexture) {
        material = Engine::Material::Create(*this, SkyBufferCompute);
        computeOutputTexture = Engine::RenderTexture::Create(*this, {TextureWidth, TextureHeight});
    }
    // The fog's cubemap replaces the field itself. If the fog has none later on, the last one it
    // gave stays in use, not the authored one.
    if (fog.CubemapA)
        Skybox1 = fog.CubemapA;
    if (fog.CubemapB)
        Skybox2 = fog.CubemapB;
    UpdateComputeShader(corners, fog.LightCubemapT);
}

void SkyBufferComputeController::UpdateComputeShader(const TovraskFog::CamScreenCorners& corners,
                                                     float blendFactor) {
    corners.WriteTo(*material);
    material->SetVector(resolutionId, glm::vec4(TextureWidth, TextureHeight, 0, 0));
    material->SetFloat(gammaId, gamma);
    material->SetFloat(blendFactorId, blendFactor);
    material->SetTexture(skybox1Id, TovraskSky::OrFallback(Skybox1));
    material->SetTexture(skybox2Id, TovraskSky::OrFallback(Skybox2));
    // There is no source picture. The shader gets its input through the material, so the values
    // above have to be set before this draw.
    Engine::Graphics::Blit(nullptr, *computeOutputTexture, *material);
}

} // namespace Vornhalt::Rendering

namespace Vornhalt {

ENGINE_REGISTER(AuxiliaryRendering);

void AuxiliaryRendering::Describe(Engine::Fields& fields) {
    fields("SkyBufferController", SkyBufferController);
}

Ref<Engine::Texture> AuxiliaryRendering::CustomSkyboxTexture() const {
    return SkyBufferController ? SkyBufferController->CustomSkyboxTexture() : nullptr;
}

void AuxiliaryRendering::UpdateSkyboxSettings(const TovraskFog& fog,
                                              const TovraskFog::CamScreenCorners& corners) {
    if (SkyBufferController)
        SkyBufferController->UpdateSkyboxSettings(fog, corners);
}

} // namespace Vornhalt
