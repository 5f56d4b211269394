/*
 * Feeds changing values to shaders: a looping time to all of them, and scroll speeds, arrays or a
 * sky texture to single materials. ScrollingUVs settles on enabling whether the shader scrolls by
 * itself or OnLateUpdate moves the texture's offset. PortalConnection does nothing until
 * Initialize has found it a camera.
 */
#include "world/effects/MaterialDrivers.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture.h"
#include "gameplay/player/Player.h"
#include "world/camera/GameCamera.h"
#include "world/sky/AuxiliaryRendering.h"

namespace Vornhalt {
namespace {

using Engine::PropertyId;

// The time is divided by the constant below, so shaders see values from 0 to 15; 150 seconds give
// 7.5.
constexpr float shaderTimeLoop = 300;
constexpr float secondsPerShaderTime = 20;

constexpr PropertyId scrollId = "_ScrollUV";
constexpr PropertyId mainScrollId = "_MainTexScrollSpeed";
constexpr PropertyId maskScrollId = "_MaskScrollSpeed";

constexpr PropertyId segmentsId = "segments";
constexpr PropertyId segmentCountId = "segmentCount";

} // namespace

ENGINE_REGISTER(ShaderTime);
ENGINE_REGISTER(ScrollingUVs);
ENGINE_REGISTER(SetMaterialArray);

void ShaderTime::OnUpdate() {
    t += Engine::Time::Delta();
    // Starts over at exactly 0 and drops the excess, so 300.01 becomes 0 and not 0.01.
    if (t > shaderTimeLoop)
        t = 0;
    Engine::GlobalShaderValues().SetFloat(ShaderTime::uniformName, t / secondsPerShaderTime);
}

void ScrollingUVs::Describe(Engine::Fields& fields) {
    fields("materialIndex", materialIndex);
    fields("uvAnimationRate", uvAnimationRate);
    fields("textureName", textureName);
    fields("UseSharedMaterial", UseSharedMaterial);
}

void ScrollingUVs::OnEnable() {
    renderer = Owner().GetComponent<Engine::Renderer>();
    textureId = textureName;
    // Without a renderer, or with an index outside its materials, this stays false, which keeps
    // OnLateUpdate from touching either.
    updateByScript =
        renderer && materialIndex >= 0 && materialIndex < std::ssize(renderer->SharedMaterials());
    if (!updateByScript)
        return;
    // A shader with one of these properties gets the rate once and scrolls by itself. Scrolling by
    // script is then turned off, or the texture would move twice. If it has both properties, both
    // are set.
    for (const PropertyId id : {scrollId, textureId == Engine::mainTextureId ? mainScrollId : maskScrollId}) {
        if (Scrolled().HasProperty(id)) {
            Scrolled().SetVector(id, glm::vec4(uvAnimationRate, 0, 0));
            updateByScript = false;
        }
    }
}

void ScrollingUVs::OnLateUpdate() {
    if (!updateByScript)
        return;
    // The offset also advances while the renderer is disabled, so the texture reappears where it
    // would have got to.
    uvOffset += uvAnimationRate * Engine::Time::Delta();
    if (renderer->IsEnabled())
        Scrolled().SetTextureOffset(textureId, uvOffset);
}

// Changes to the shared material reach whatever else uses it, those to the own material only this
// renderer.
Engine::Material& ScrollingUVs::Scrolled() const {
    return UseSharedMaterial ? *renderer->SharedMaterial(materialIndex)
                             : renderer->OwnMaterial(materialIndex);
}

void SetMaterialArray::Describe(Engine::Fields& fields) {
    fields("material", material);
    fields("values", values);
    fields("valueCount", valueCount);
}

void SetMaterialArray::OnUpdate() {
    if (!material)
        return;
    // Sent at every update, so a change to the public fields shows at the next one. The count goes
    // separately from the array: by default 4 with 8 values.
    material->SetFloatArray(segmentsId, values);
    material->SetInt(segmentCountId, valueCount);
}

} // namespace Vornhalt

namespace Vornhalt::Effects {

ENGINE_REGISTER(PortalConnection);

void PortalConnection::Initialize(Tovrask::Player& player) {
    // Includes inactive objects, so the camera is found even if it isn't switched on yet.
    gameCamera = player.Owner().GetComponentInChildren<GameCamera>(Engine::Inactive::Include);
}

void PortalConnection::OnUpdate() {
    if (!gameCamera || !gameCamera->ClearCamera)
        return;
    const Ref<Engine::Texture> sky = gameCamera->ClearCamera->CustomSkyboxTexture();
    // The material is written only when the sky is a different texture. While there is no sky the
    // last one stays, since the exchange isn't reached.
    if (sky && std::exchange(portalTexture, sky) != sky)
        Owner().GetComponent<Engine::Renderer>()->SharedMaterial()->SetMainTexture(sky);
}

} // namespace Vornhalt::Effects
