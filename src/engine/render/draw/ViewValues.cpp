/*
 * Fills in the values that shaders read about the current view, its target, the time and the
 * lighting. Update sets them for a view, while UpdateForBlit replaces only the target, the time
 * and the texel size. Since values stay until they are set again, a blit's shader still sees the
 * matrices and lights of the view drawn before it.
 */
#include "engine/render/draw/ViewValues.h"

#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/draw/Enabled.h"
#include "engine/render/lighting/Fog.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/texture/Cubemap.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr PropertyId worldToClipId = "_WorldToClip";
constexpr PropertyId viewToWorldId = "_ViewToWorld";
constexpr PropertyId projectionId = "_Projection";
constexpr PropertyId cameraPositionId = "_CameraPosition";
constexpr PropertyId clipRangeId = "_ClipRange";
constexpr PropertyId viewRectId = "_ViewRect";
constexpr PropertyId timeId = "_Time";
constexpr PropertyId texelSizeId = "_TexelSize";
constexpr PropertyId ambientLightId = "_AmbientLight";
constexpr PropertyId reflectionId = "_Reflection";
constexpr PropertyId lightCountId = "_LightCount";
constexpr PropertyId lightPlacesId = "_LightPlaces";
constexpr PropertyId lightColorsId = "_LightColors";

} // namespace

void ViewValues::Update(const View& view, const Rect& pixels) {
    SetMatrix(worldToClipId, view.WorldToClip());
    SetMatrix(viewToWorldId, ComposeMatrix(view.position, view.rotation));
    SetMatrix(projectionId, view.projection);
    SetVector(cameraPositionId, view.position);
    // The overlay has no camera, so it keeps the clip range of the view before it; it also gets a
    // default Fog below.
    if (view.camera)
        SetVector(clipRangeId, {view.camera->nearClip, view.camera->farClip, 0, 0});
    SetTarget(pixels);
    SetLights(view);

    const RenderSettings& settings = RenderSettings::Current();
    SetColor(ambientLightId, settings.ambientLight);
    const auto probes = Enabled<ReflectionProbe>::All();
    // The list is in the order of enabling, so the probe enabled last wins, wherever the camera
    // stands.
    SetTexture(reflectionId, probes.empty() ? settings.reflection : probes.back()->Texture());
    (view.camera ? Fog::Of(settings) : Fog()).WriteTo(*this);
}

void ViewValues::UpdateForBlit(const Texture* source, const Rect& pixels) {
    SetTarget(pixels);
    const glm::vec2 size = source ? glm::vec2(source->Size()) : pixels.Size();
    // For a source of 200 by 100 this is (0.005, 0.01, 200, 100). Without a source the
    // destination's size stands in.
    SetVector(texelSizeId, glm::vec4(1.f / size, size));
}

void ViewValues::SetTarget(const Rect& pixels) {
    SetVector(viewRectId, glm::vec4(pixels.Min(), pixels.Size()));
    SetVector(timeId, {Time::Now(), Time::Unscaled(), 0, 0});
}

void ViewValues::SetLights(const View& view) {
    lights.clear();
    for (const Light* light : Enabled<Light>::All())
        if (light->intensity > 0 && (light->cullingMask & view.layers) != LayerMask())
            lights.push_back(light);
    // Lights other than point lights come first, and so are the last to be cut by the limit. Point
    // lights follow by how far the viewer is outside their range: 30 away with range 25 gives 5
    // and beats 12 away with range 2, which gives 10. Inside the range the gap is negative.
    std::ranges::sort(lights, {}, [&](const Light* light) {
        const bool isPoint = light->type == LightType::Point;
        const float gap =
            isPoint ? glm::distance(light->Transform().Position(), view.position) - light->range : 0;
        return std::tuple(isPoint, gap, light->Serial());
    });

    const int count = std::min<int>(lights.size(), Light::mostInView);
    // Zeroed, because the arrays are sent at full length and the slots past count would otherwise
    // hold garbage.
    std::array<glm::vec4, Light::mostInView> places{};
    std::array<glm::vec4, Light::mostInView> colors{};
    for (int i = 0; i < count; ++i) {
        const Light& light = *lights[i];
        const bool isPoint = light.type == LightType::Point;
        // The last component tells the kinds apart: 1 with a position, 0 with the direction
        // towards the light, which is why forward is negated.
        places[i] = glm::vec4(isPoint ? light.Transform().Position() : -light.Transform().Forward(), isPoint);
        // The fourth component is the inverse of the range, or 0 for a light without one. The
        // lower bound turns a range of 0 into 1000 instead of a division by zero.
        colors[i] = glm::vec4(glm::vec3(light.color.ToVector()) * light.intensity,
                              isPoint ? 1 / std::max(light.range, 1e-3f) : 0);
    }
    SetInt(lightCountId, count);
    SetFloatArray(lightPlacesId, {&places[0].x, 4 * places.size()});
    SetFloatArray(lightColorsId, {&colors[0].x, 4 * colors.size()});
}

} // namespace Engine
