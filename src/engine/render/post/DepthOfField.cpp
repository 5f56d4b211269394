/*
 * Blurs a picture by distance in three passes of one material: `measure` shrinks the source,
 * `blur` softens that small picture, and `mix` combines it with the full-size source into the
 * destination. The small pictures are temporary and last for one call.
 */
#include "engine/render/post/DepthOfField.h"

#include "engine/content/Fields.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

enum Pass { measure, blur, mix };

constexpr PropertyId depthId = "_Depth";
constexpr PropertyId blurredId = "_Blurred";
constexpr PropertyId lensId = "_Lens";

// A picture of 1280 by 720 is measured and blurred at 320 by 180.
constexpr int blurDivisor = 4;
constexpr float leastRadius = 0.25f;

} // namespace

ENGINE_REGISTER(DepthOfField);

void DepthOfField::Describe(Fields& fields) {
    fields("focus", focus);
    fields("focusDistance", focusDistance);
    fields("nearRadius", nearRadius);
    fields("farRadius", farRadius);
}

bool DepthOfField::HasEffect() const {
    return std::max(nearRadius, farRadius) > leastRadius && Quality::Current().hasLensEffects;
}

void DepthOfField::Render(const FilterContext& context) {
    const Camera& camera = context.camera;
    const float distance = focus ? camera.WorldToViewportPoint(focus->Position()).z : focusDistance;
    Material& material = OwnMaterial(*this, "shaders/post/DepthOfField");
    // An object beside or behind the camera would give a distance nearer than the near plane, so
    // that plane is the least.
    material.SetVector(lensId, glm::vec3(std::max(distance, camera.nearClip), nearRadius, farRadius));
    material.SetTexture(depthId, context.depth);

    const TemporaryTexture measured(context.source.Size() / blurDivisor);
    const TemporaryTexture blurred(measured->Size());
    Graphics::Blit(&context.source, *measured, material, measure);
    Graphics::Blit(&*measured, *blurred, material, blur);
    material.SetTexture(blurredId, *blurred);
    // Pixel for pixel at full size. Set only now, because the `measure` pass shrinks the same
    // source with the filtering it had before.
    context.source.filterMode = FilterMode::Point;
    Graphics::Blit(&context.source, context.destination, material, mix);
}

} // namespace Engine
