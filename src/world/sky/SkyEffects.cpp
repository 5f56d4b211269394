/*
 * Draws full-screen passes for split-screen pictures, fog and blended skies. TovraskCompose
 * collects textures and a player count, marks itself dirty, and on its next update copies them
 * into the Compose effect of the volume on its own object, which draws them. CubemapFog and
 * CubemapFogOld share DrawFog and differ in where the sky comes from: a ready texture, or two
 * cubemaps with a blend factor. MaterialWithSkies prepares the material for the second kind, and
 * also for TovraskDynamicSkybox, which draws into a texture of its own.
 */
#include "world/sky/SkyEffects.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/post/Antialiasing.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/texture/Cubemap.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {
namespace {

using Engine::PropertyId;

constexpr std::string_view imageNames[] = {"Image1", "Image2", "Image3", "Image4"};
constexpr std::string_view textureNames[] = {"texture1", "texture2", "texture3", "texture4"};
// Built from the names that Describe uses for the fields, so a slot of images, its field and its
// shader property stay in step.
constexpr PropertyId imageIds[] = {imageNames[0], imageNames[1], imageNames[2], imageNames[3]};
constexpr PropertyId imageCountId = "ImageCount";
constexpr PropertyId blendId = "_Blend";
constexpr PropertyId paramsId = "_Params";
constexpr PropertyId skyboxId = "_SkyboxTex";
constexpr PropertyId depthId = "_CustomDepthTex";
constexpr PropertyId cubemapTId = "CubemapT";

// Draws at once, so whatever else the shader needs, such as the sky, must be in the material
// before the call.
void DrawFog(const Engine::FilterContext& context, Engine::Material& material, float blend, glm::vec4 params,
             Engine::Texture& depth) {
    material.SetFloat(blendId, blend);
    material.SetVector(paramsId, params);
    material.SetTexture(depthId, depth);
    Engine::Graphics::Blit(&context.source, context.destination, material);
}

} // namespace

ENGINE_REGISTER(Compose);
ENGINE_REGISTER(TovraskCompose);
ENGINE_REGISTER(CubemapFog);
ENGINE_REGISTER(CubemapFogOld);
ENGINE_REGISTER(TovraskDynamicSkybox);
ENGINE_REGISTER(PostEffectsCamera);

void Compose::Describe(Engine::Fields& fields) {
    PostEffect::Describe(fields);
    fields("ImageCount", ImageCount);
    for (std::size_t index = 0; index < images.size(); ++index)
        fields(imageNames[index], images[index]);
}

void Compose::Render(const Engine::FilterContext& context) {
    Engine::Material& material = OwnMaterial(*this, "shaders/post/Compose");
    material.SetInt(imageCountId, ImageCount);
    // The first two slots are filled even with an ImageCount of 1. With 3, slots 0 to 2 get their
    // pictures and slot 3 is set to null, so that a picture from an earlier, larger count does not
    // linger in the material.
    for (int index = 0; index < std::ssize(images); ++index)
        material.SetTexture(imageIds[index], index < std::max(ImageCount, 2) ? images[index] : nullptr);
    Engine::Graphics::Blit(&context.source, context.destination, material);
}

void TovraskCompose::Describe(Engine::Fields& fields) {
    fields("playerCount", playerCount);
    for (std::size_t index = 0; index < textures.size(); ++index)
        fields(textureNames[index], textures[index]);
}

void TovraskCompose::SetTexture(int playerIndex, Ref<Engine::Texture> texture) {
    // Indices 0 to 3 are stored. Another index leaves the textures as they are and merely causes
    // one more copy.
    if (playerIndex >= 0 && playerIndex < std::ssize(textures))
        textures[playerIndex] = texture;
    isDirty = true;
}

void TovraskCompose::SetPlayerCount(int count) {
    playerCount = count;
    isDirty = true;
}

void TovraskCompose::OnEnable() {
    if (const Ref<Engine::PostProcessVolume> volume = Owner().GetComponent<Engine::PostProcessVolume>())
        for (const Ref<Engine::PostEffect>& effect : volume->Effects())
            if (effect.As<Engine::Antialiasing>())
                effect->isEnabled = false;
    // Has the textures and the count handed over even if they came from the fields and no setter
    // was called.
    isDirty = true;
}

void TovraskCompose::OnUpdate() {
    if (!isDirty)
        return;
    const Ref<Engine::PostProcessVolume> volume = Owner().GetComponent<Engine::PostProcessVolume>();
    const Ref<Compose> compose = volume ? volume->Find<Compose>() : nullptr;
    // isDirty stays set on this path, so the hand-over is tried again on the next update, and the
    // message is logged each time until a Compose is found.
    if (!compose) {
        Engine::Log::Info(volume ? "The volume has no Compose" : "ppprofile is null");
        return;
    }
    // The array holds references. A texture that is merely redrawn needs no new hand-over, but a
    // replaced one does.
    compose->images = textures;
    compose->ImageCount = playerCount;
    isDirty = false;
}

void CubemapFog::Describe(Engine::Fields& fields) {
    PostEffect::Describe(fields);
    fields("blend", blend);
    fields("shaderparams", shaderparams);
    fields("SkyboxTexture", SkyboxTexture);
    fields("CustomDepthTexture", CustomDepthTexture);
}

void CubemapFog::Render(const Engine::FilterContext& context) {
    Engine::Material& material = OwnMaterial(*this, "shaders/post/CubemapFog");
    // Has to come before DrawFog, which ends with the draw.
    material.SetTexture(skyboxId, SkyboxTexture);
    DrawFog(context, material, blend, shaderparams, CustomDepthTexture ? *CustomDepthTexture : context.depth);
}

void CubemapBlendEffect::Describe(Engine::Fields& fields) {
    PostEffect::Describe(fields);
    fields("CubemapT", CubemapT);
    fields("left", corners.left);
    fields("left2", corners.left2);
    fields("right", corners.right);
    fields("right2", corners.right2);
    fields("CubemapA", CubemapA);
    fields("CubemapB", CubemapB);
}

Engine::Material& CubemapBlendEffect::MaterialWithSkies(std::string_view shaderPath) {
    Engine::Material& material = OwnMaterial(*this, shaderPath);
    const Ref<Engine::Cubemap> black = TovraskFog::BlackCubemap();
    // Missing cubemaps become black before the call, because SendCubemapsToMaterial would
    // otherwise put the scene's own rendered cubemap in their place.
    TovraskFog::SendCubemapsToMaterial(material, corners, CubemapA ? CubemapA : black,
                                       CubemapB ? CubemapB : black);
    material.SetFloat(cubemapTId, CubemapT);
    return material;
}

void CubemapFogOld::Describe(Engine::Fields& fields) {
    CubemapBlendEffect::Describe(fields);
    fields("blend", blend);
    fields("shaderparams", shaderparams);
}

void CubemapFogOld::Render(const Engine::FilterContext& context) {
    DrawFog(context, MaterialWithSkies("shaders/post/CubemapFogOld"), blend, shaderparams, context.depth);
}

void TovraskDynamicSkybox::Describe(Engine::Fields& fields) {
    CubemapBlendEffect::Describe(fields);
    fields("TargetTexture", TargetTexture);
}

// Needs a TargetTexture, whose presence HasEffect reports. The first draw fills it with the sky.
// The second copies the source to the destination, which would otherwise get no picture from this
// pass.
void TovraskDynamicSkybox::Render(const Engine::FilterContext& context) {
    Engine::Graphics::Blit(&context.source, *TargetTexture, MaterialWithSkies("shaders/post/DynamicSkybox"));
    Engine::Graphics::Blit(context.source, context.destination);
}

} // namespace Vornhalt
