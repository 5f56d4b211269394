/*
 * Controls a world's eight lights, its reflection probes and a camera that can draw the scene into
 * a cubemap. OnValidation looks up the lights by path, Init collects the camera and the probes,
 * and the other methods work on what these two have found. A change of colours just sets a flag,
 * and a later OnUpdate asks the probes to render. OnEnable publishes the object as Instance,
 * through which OrFallback reaches the scene's own cubemap.
 */
#include "world/sky/TovraskSky.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/render/texture/Cubemap.h"
#include "world/sky/TovraskFog.h"

namespace Vornhalt {
namespace {

using Engine::ReflectionProbe;

struct LightPlace {
    std::string_view path;
    bool isRequired;
};

/// In the order of `SkyColors`.
constexpr LightPlace lightPlaces[] = {{"Light Up", false},
                                      {"Light North", true},
                                      {"Light East", false},
                                      {"Light South", true},
                                      {"Light West", true},
                                      {"Light Down", false},
                                      {"Directional Light Main", true},
                                      {"Directional Light Fill", true}};
// Positions in lightPlaces. EnabledLights switches the lights before mainSun, so the two suns have
// to stay last in the table.
constexpr int mainSun = 6;
constexpr int fillSun = 7;

struct LatestSky {
    Ref<TovraskSky> sky;
};

} // namespace

ENGINE_REGISTER(TovraskSky);

Ref<TovraskSky> TovraskSky::Instance() {
    return Engine::Global<LatestSky>().sky;
}

void TovraskSky::Describe(Engine::Fields& fields) {
    fields("SceneRenderedCubemap", SceneRenderedCubemap);
    fields("useReflectionProbes", useReflectionProbes);
}

void TovraskSky::OnValidation(const OperationResultHandler&) {
    // Writes one light per entry of lightPlaces, so the table must not outgrow SkyColors. Optional
    // lights can be absent, which is why the methods below test a light before they use it.
    std::ranges::transform(lightPlaces, lights.begin(), [this](const LightPlace& place) {
        return place.isRequired ? GetElement<Engine::Light>(place.path)
                                : GetOptionalElement<Engine::Light>(place.path);
    });
}

void TovraskSky::OnEnable() {
    Engine::Global<LatestSky>().sky = this;
}

void TovraskSky::Init() {
    // OnStart and UpdateCubemapToReflectionProbe both come here, and whichever is first does the
    // work.
    if (std::exchange(inited, true))
        return;
    thisCamera = Owner().GetComponentInChildren<Engine::Camera>(Engine::Inactive::Include);
    // With its object off, the camera draws no pictures of its own; RenderToCubemap uses it on
    // request. The search above includes inactive objects, so it is also found if it was off from
    // the start.
    if (thisCamera)
        thisCamera->Owner().SetActive(false);
    reflectionProbes = Owner().GetComponentsInChildren<ReflectionProbe>();
    // Gives the probes the same choice of layers as the camera.
    if (thisCamera)
        for (const Ref<ReflectionProbe>& probe : reflectionProbes)
            probe->cullingMask = thisCamera->cullingMask;
}

void TovraskSky::OnUpdate() {
    // The order of the test matters: while useReflectionProbes is off, the flag is not cleared,
    // and the render follows once it is turned on. Several SetColors calls between two updates
    // lead to a single render.
    if (useReflectionProbes && std::exchange(updateReflectionProbles, false))
        RenderReflectionProbes();
}

SkyColors TovraskSky::GetColors() const {
    SkyColors colors;
    std::ranges::transform(lights, colors.begin(),
                           [](Ref<Engine::Light> light) { return light ? light->color : Color::black; });
    return colors;
}

void TovraskSky::SetColors(const SkyColors& colors) {
    // Missing lights are skipped, so the black that GetColors reports for them does no harm when
    // it is written back.
    for (std::size_t index = 0; index < lights.size(); ++index)
        if (lights[index])
            lights[index]->color = colors[index];
    updateReflectionProbles = true;
}

void TovraskSky::SetIntensityToMainAndFill(float main, float fill) {
    if (lights[mainSun])
        lights[mainSun]->intensity = main;
    if (lights[fillSun])
        lights[fillSun]->intensity = fill;
}

void TovraskSky::EnabledLights(bool on) {
    // Covers indices 0 to 5, the lights named after directions.
    for (const Ref<Engine::Light>& light : std::span(lights).first(mainSun))
        if (light)
            light->SetEnabled(on);
}

Ref<Engine::Cubemap> TovraskSky::OrFallback(Ref<Engine::Cubemap> cubemap) {
    if (cubemap)
        return cubemap;
    // Asks the sky that was enabled last, which need not be the one whose method led here.
    const Ref<TovraskSky> sky = Instance();
    return sky && sky->SceneRenderedCubemap ? sky->SceneRenderedCubemap : TovraskFog::BlackCubemap();
}

void TovraskSky::UpdateCubemapToReflectionProbe(Ref<Engine::Cubemap> cubemapA, Ref<Engine::Cubemap> cubemapB,
                                                float lightCubemapT) {
    Init();
    // The probes get one cubemap, not a mix: at 0.99 it is still A, at 1 it is B.
    const Ref<Engine::Cubemap> mirrored = OrFallback(lightCubemapT < 1 ? cubemapA : cubemapB);
    for (const Ref<ReflectionProbe>& probe : reflectionProbes) {
        probe->mode = ReflectionProbe::Mode::Custom;
        probe->customTexture = mirrored;
    }
}

// Reaches the probes that Init has collected. Before that the list is empty and nothing changes.
void TovraskSky::DisableContinousReflectionProbes() {
    for (const Ref<ReflectionProbe>& probe : reflectionProbes)
        probe->refresh = ReflectionProbe::Refresh::OnEnable;
}

void TovraskSky::EnableContinousReflectionProbes() {
    for (const Ref<ReflectionProbe>& probe : reflectionProbes)
        probe->refresh = ReflectionProbe::Refresh::EveryFrame;
}

void TovraskSky::RenderReflectionProbes() {
    for (const Ref<ReflectionProbe>& probe : reflectionProbes)
        probe->RequestRender();
}

bool TovraskSky::RenderToCubemap(Engine::Cubemap& cubemap) {
    // This is also the case as long as Init has not run.
    if (!thisCamera) {
        Engine::Log::Warning("Could not Render Cubemap, no Camera");
        return false;
    }
    // Lets values above 1 through to a cubemap that can hold them. The setting stays on
    // afterwards.
    thisCamera->allowHdr = true;
    Engine::Graphics::RenderToCubemap(*thisCamera, cubemap);
    Engine::Log::Info("Rendered Cubemap {}", cubemap.ToString());
    return true;
}

} // namespace Vornhalt
