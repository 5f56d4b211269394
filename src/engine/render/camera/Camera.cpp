/*
 * Converts between world, viewport and screen points, and builds the projection and the view for
 * drawing. HalfSizeAt is the common base: the projection, the conversions and the rays take their
 * extent from it, so they agree on field of view and aspect. PixelRect follows the target texture,
 * or the screen when there is none, and is worked out anew on each call. Enabling and disabling
 * keep up the list that Main searches.
 */
#include "engine/render/camera/Camera.h"

#include "engine/content/Fields.h"
#include "engine/host/Application.h"
#include "engine/render/draw/Enabled.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

constexpr float narrowestView = 0.01f;
constexpr float widestView = 179;
constexpr float leastDistance = 1e-3f;

} // namespace

ENGINE_REGISTER(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : Enabled<Camera>::All())
        if (camera->Owner().tag == "MainCamera")
            return camera;
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("isOrthographic", isOrthographic);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("depth", depth);
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    fields("cullingMask", cullingMask);
    fields("viewport", viewport);
    fields("targetTexture", targetTexture);
    fields("allowHdr", allowHdr);
}

void Camera::OnEnable() {
    Enabled<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Enabled<Camera>::Remove(*this);
}

Rect Camera::PixelRect() const {
    const glm::vec2 whole = targetTexture ? targetTexture->Size() : Screen::Size();
    const auto toPixels = [whole](glm::vec2 corner) {
        // Corners are rounded, not the size, so two viewports that share an edge leave no gap and
        // do not overlap: an edge at 0.3 of 101 pixels falls on 30 for both.
        return glm::round(glm::clamp(corner, 0.f, 1.f) * whole);
    };
    return Rect::FromCorners(toPixels(viewport.Min()), toPixels(viewport.Max()));
}

float Camera::Aspect() const {
    const glm::vec2 size = glm::max(PixelRect().Size(), 1.f);
    return size.x / size.y;
}

glm::vec2 Camera::HalfSizeAt(float distance) const {
    // At 90 degrees, a distance of 2 and an aspect of 1.5, the result is (3, 2). An orthographic
    // view has the same size at any distance.
    const float halfAngle = Clamp(fieldOfView, narrowestView, widestView) * radiansPerDegree / 2;
    return glm::vec2(Aspect(), 1) * (isOrthographic ? orthographicSize : distance * std::tan(halfAngle));
}

glm::mat4 Camera::ProjectionMatrix() const {
    // A perspective near plane has to lie in front of the eye, while an orthographic one may lie
    // at it or behind. Far stays beyond near, or the matrix would divide by 0.
    const float near = isOrthographic ? nearClip : std::max(nearClip, leastDistance);
    const float far = std::max(farClip, near + leastDistance);
    const glm::vec2 half = HalfSizeAt(near);
    return isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

View Camera::CurrentView() const {
    return {this,       Transform().Position(), Transform().Rotation(), ProjectionMatrix(), cullingMask,
            PixelRect()};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 point) const {
    const glm::vec3 local = Transform().InverseTransformDirection(point - Transform().Position());
    // Behind a perspective camera the half size is negative as well, so x and y come out mirrored,
    // and only a z below 0 tells. At z 0 there is no size to divide by, and x and y are 0.
    const glm::vec2 half = HalfSizeAt(local.z);
    return {half.y != 0 ? glm::vec2(local) / half / 2.f + 0.5f : glm::vec2(0), local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 point) const {
    const glm::vec3 inViewport = WorldToViewportPoint(point);
    const Rect pixels = PixelRect();
    return {pixels.Min() + glm::vec2(inViewport) * pixels.Size(), inViewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 point) const {
    const glm::vec3 local((glm::vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z);
    return Transform().Position() + Transform().TransformDirection(local);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 point) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(glm::vec2(point)), point.z});
}

glm::vec2 Camera::ScreenToViewportPoint(glm::vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.Min()) / glm::max(pixels.Size(), 1.f);
}

Ray Camera::ViewportPointToRay(glm::vec2 point) const {
    // The difference is the growth per unit of distance: the slope in perspective, and 0 for an
    // orthographic camera, whose rays therefore all run straight ahead.
    const glm::vec3 local((point * 2.f - 1.f) * (HalfSizeAt(1) - HalfSizeAt(0)), 1);
    return {ViewportToWorldPoint({point, nearClip}), Transform().TransformDirection(glm::normalize(local))};
}

} // namespace Engine
