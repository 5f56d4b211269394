/*
 * Fits a root canvas to the screen or to its camera's view, and maps screen points back into
 * rectangles. Whether a canvas is a root is worked out when it is created and whenever its
 * ancestry changes, and Fit and IsShown rely on that answer. Fit first chooses the scale factor,
 * then the size in canvas units, and last the world pose that makes this size cover the view.
 * ViewCamera decides between overlay and camera for all of these steps.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/host/Application.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasBatches.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Canvases.h"

namespace Engine {

ENGINE_REGISTER(Canvas);

Canvas::Canvas() : tree(std::make_unique<CanvasTree>()), batches(std::make_unique<CanvasBatches>()) {}

Canvas::~Canvas() = default;

// Asks the ancestors first, so a canvas higher up wins and the object's own counts only when there
// is none above it.
Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    const Ref<Engine::Transform> parent = object.Transform().Parent();
    const Ref<Canvas> outer = parent ? RootOf(parent->Owner()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

std::optional<glm::vec2> Canvas::ScreenToLocal(const Engine::RectTransform& rect, glm::vec2 screenPoint) {
    const Ref<Canvas> canvas = RootOf(rect.Owner());
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    // Without a camera a world unit is a pixel, so the ray starts at the pixel itself and runs
    // straight along z.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, Axis::forward};

    const Engine::Transform& plane = rect.Transform();
    const float distance =
        glm::dot(plane.Position() - ray.origin, plane.Forward()) / glm::dot(ray.direction, plane.Forward());
    // A ray parallel to the plane divides by zero and gives infinity or NaN. Behind a camera
    // nothing is seen, but an overlay's rectangle may lie on either side of z = 0, so a negative
    // distance is valid there.
    if (!std::isfinite(distance) || (camera && distance < 0))
        return std::nullopt;
    return glm::vec2(plane.InverseTransformPoint(ray.origin + ray.direction * distance));
}

void Canvas::Describe(Fields& fields) {
    fields("mode", mode);
    fields("camera", worldCamera);
    fields("planeDistance", planeDistance);
    fields("sortingOrder", sortingOrder);
}

Ref<Camera> Canvas::ViewCamera() const {
    if (mode == CanvasMode::Overlay)
        return nullptr;
    // Only a world canvas falls back to the main camera. In mode `Camera` an unset camera is
    // returned as it is, which makes the canvas an overlay.
    return worldCamera || mode == CanvasMode::Camera ? worldCamera : Camera::Main();
}

void Canvas::OnCreate() {
    UiComponent::OnCreate();
    Global<Canvases>().Add(*this);
    // Must come before Fit: `isRoot` starts out true, and an inner canvas would otherwise be
    // resized to the whole screen.
    OnAncestryChanged();
    Fit();
}

void Canvas::OnEnable() {
    Fit();
}

void Canvas::OnAncestryChanged() {
    isRoot = RootOf(Owner()).Get() == this;
}

bool Canvas::IsShown() const {
    return isRoot && IsActiveAndEnabled() &&
           (mode != CanvasMode::Camera || !worldCamera || worldCamera->IsActiveAndEnabled());
}

void Canvas::Fit() {
    if (!isRoot || mode == CanvasMode::World || !Owner().IsActiveInHierarchy())
        return;
    const Ref<Camera> camera = ViewCamera();
    // At least one pixel each way, so that a screen without area leads to no zero size or scale,
    // by which later steps divide.
    const glm::vec2 pixels = glm::max(camera ? camera->PixelRect().Size() : glm::vec2(Screen::Size()), 1.f);
    const Ref<CanvasScaler> scaler = Owner().GetComponent<CanvasScaler>();
    scaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;

    Engine::RectTransform& rect = RectTransform();
    // On a screen of 3840x2160 with a scale factor of 2, the canvas measures 1920x1080 units.
    const glm::vec2 size = pixels / scaleFactor;
    if (rect.Size() != size || rect.Pivot() != glm::vec2(0.5f)) {
        rect.SetDock(Dock::Center);
        rect.SetSizeDelta(size);
    }
    if (!camera)
        return SetWorldPose({pixels / 2.f, 0}, noRotation, scaleFactor);

    const Engine::Transform& eye = camera->Transform();
    // The matrix entry is 1 / tan(half the view angle) in perspective, and 1 / half the view's
    // height in orthographic, where distance plays no part. With an angle of 90 degrees and a
    // distance of 100 the view is 200 high, so a canvas of 1080 units is scaled by about 0.185.
    const float height = 2 * (camera->isOrthographic ? 1 : planeDistance) / camera->ProjectionMatrix()[1][1];
    SetWorldPose(eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), height / size.y);
}

void Canvas::SetWorldPose(glm::vec3 position, const glm::quat& rotation, float scale) {
    Engine::Transform& own = Transform();
    const Ref<Engine::Transform> parent = own.Parent();
    own.SetPosition(position);
    // Divides out the parent's scale: a wanted scale of 2 below a parent of scale 4 becomes a
    // local scale of 0.5.
    own.SetLocalScale(scale / (parent ? parent->WorldScale() : glm::vec3(1)));
    if (own.Rotation() != rotation)
        own.SetRotation(rotation);
}

} // namespace Engine
