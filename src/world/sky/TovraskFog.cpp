/*
 * Prepares the sky and fog values of one camera just before it renders. OnCreate hooks
 * PreparePicture to the camera's onPreRender. That method computes the corner directions, has
 * AuxiliaryRendering paint the blended sky with them, and writes the result and the fog settings
 * to the camera's own values. SetValues changes settings between pictures, and ValuesAreUpdates
 * copies some of them to a second fog. The static helpers serve other materials that look into the
 * same kind of cubemaps.
 */
#include "world/sky/TovraskFog.h"

#include "engine/content/Assets.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Skybox.h"
#include "engine/render/lighting/Fog.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Cubemap.h"
#include "world/sky/AuxiliaryRendering.h"
#include "world/sky/TovraskSky.h"

namespace Vornhalt {
namespace {

using Engine::PropertyId;

constexpr PropertyId leftId = "_Left";
constexpr PropertyId rightId = "_Right";
constexpr PropertyId left2Id = "_Left2";
constexpr PropertyId right2Id = "_Right2";
constexpr PropertyId cubemapAId = "CubemapA";
constexpr PropertyId cubemapBId = "CubemapB";
constexpr PropertyId customSkyboxId = "CustomSkybox";
constexpr PropertyId customFogFactorId = "CustomFogFactor";

struct BlackSky {
    Ref<Engine::Cubemap> cubemap = Engine::Resources::Load<Engine::Cubemap>("Black Cubemap");
};

} // namespace

ENGINE_REGISTER(TovraskFog);

// Undoes the projection's scaling for the four corners at depth 1. With a vertical field of view
// of 90 degrees and a 16:9 picture, projection[1].y is 1 and projection[0].x is 0.5625, so the
// upper right corner is (1.78, 1, 1) before it is turned by the camera's transform. The off-centre
// terms of the matrix are not read, so the projection has to be symmetric.
void TovraskFog::CamScreenCorners::EnsureUpdated(const Engine::Camera& camera) {
    // From the projection alone: far from the origin, the difference of two points would be coarse.
    const glm::mat4 projection = camera.ProjectionMatrix();
    const auto through = [&](float x, float y) {
        return camera.Transform().TransformDirection({x / projection[0].x, y / projection[1].y, 1});
    };
    left = through(-1, -1);
    right = through(1, -1);
    left2 = through(-1, 1);
    right2 = through(1, 1);
}

void TovraskFog::CamScreenCorners::WriteTo(Engine::ShaderValues& values) const {
    values.SetVector(leftId, left);
    values.SetVector(rightId, right);
    values.SetVector(left2Id, left2);
    values.SetVector(right2Id, right2);
}

Ref<Engine::Cubemap> TovraskFog::BlackCubemap() {
    return Engine::Global<BlackSky>().cubemap;
}

void TovraskFog::SendCubemapsToMaterial(Engine::Material& material, const CamScreenCorners& corners,
                                        Ref<Engine::Cubemap> a, Ref<Engine::Cubemap> b) {
    corners.WriteTo(material);
    material.SetTexture(cubemapAId, TovraskSky::OrFallback(a));
    material.SetTexture(cubemapBId, TovraskSky::OrFallback(b));
}

void TovraskFog::Describe(Engine::Fields& fields) {
    fields("CubemapA", CubemapA);
    fields("CubemapB", CubemapB);
    fields("LightCubemapT", LightCubemapT);
    fields("startDistance", startDistance);
    fields("LinearToEaseInOut", LinearToEaseInOut);
    fields("CustomFogFactor", CustomFogFactor);
    fields("renderSkyBeyondFarclip", renderSkyBeyondFarclip);
    fields("AuxiliaryRendering", AuxiliaryRendering);
}

void TovraskFog::OnCreate() {
    // The camera must be on the same object, as it is used below and in PreparePicture without a
    // check. The skybox may be missing.
    cachedCamera = Owner().GetComponent<Engine::Camera>();
    skybox = Owner().GetComponent<Engine::Skybox>();
    cachedCamera->onPreRender.Add(this, &TovraskFog::PreparePicture);
}

void TovraskFog::OnStart() {
    // As a trigger, the sphere reports overlaps without blocking what moves through it.
    Owner().GetOrAddComponent<Engine::SphereCollider>()->isTrigger = true;
}

ZoneFog TovraskFog::GetValues() const {
    return {.fogStartDistance = startDistance, .LinearToEaseInOut = LinearToEaseInOut};
}

void TovraskFog::SetValues(const ZoneFog& zoneFog, float t) {
    curveT = t;
    // PreparePicture turns this number back into a choice of curve, with the border at 0.5: 0.49
    // is linear, 0.5 eases in and out.
    LinearToEaseInOut = zoneFog.EaseInOut ? 1 : 0;
    startDistance = zoneFog.fogStartDistance;
}

void TovraskFog::SetFogToCloneSettingsTo(Ref<TovraskFog> fog) {
    clonedFog = fog;
    ValuesAreUpdates();
}

// Runs on each update as well as when the clone is set, so values written to the clone directly
// are soon overwritten. LinearToEaseInOut and CustomFogFactor are left to the clone.
void TovraskFog::ValuesAreUpdates() {
    if (!clonedFog)
        return;
    clonedFog->CubemapA = CubemapA;
    clonedFog->CubemapB = CubemapB;
    clonedFog->LightCubemapT = LightCubemapT;
    clonedFog->curveT = curveT;
    clonedFog->startDistance = startDistance;
}

void TovraskFog::PreparePicture() {
    // Comes first because the sky is painted through these corners. With those of an earlier view,
    // it would lag behind when the camera turns.
    corners.EnsureUpdated(*cachedCamera);
    Ref<Engine::Texture> sky;
    if (AuxiliaryRendering) {
        AuxiliaryRendering->UpdateSkyboxSettings(*this, corners);
        // Still null if the controller is missing or has not painted yet.
        sky = AuxiliaryRendering->CustomSkyboxTexture();
    }

    // Everything goes to the camera, or is set anew for each, as every player has a sky of their own.
    const Engine::Fog fog{.color = cachedCamera->backgroundColor.WithAlpha(1),
                          .sky = sky,
                          .start = startDistance,
                          .end = cachedCamera->farClip,
                          .curve = LinearToEaseInOut < 0.5f ? Engine::FogCurve::Linear
                                                            : Engine::FogCurve::EaseInOut};
    fog.WriteTo(cachedCamera->values);
    cachedCamera->values.SetTexture(customSkyboxId, sky);
    cachedCamera->values.SetFloat(customFogFactorId, CustomFogFactor);
    // Without a sky, the skybox material keeps the texture it had.
    if (sky && skybox && skybox->material)
        skybox->material->SetMainTexture(sky);
}

} // namespace Vornhalt
