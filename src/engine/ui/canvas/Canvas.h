#pragma once

#include "engine/ui/UiComponent.h"

#include <memory>
#include <optional>

namespace Engine {

class Camera;
class CanvasBatches;
class CanvasTree;

enum class CanvasMode {
    Overlay, ///< Fills the screen, over all cameras. A world unit is a screen pixel.
    Camera,  ///< Fills its camera's view at a distance, so that models can stand in and before it.
    World,   ///< Keeps its own place and size, and is seen by any camera that sees its layer.
};

/// Draws the graphics below it in the order of the hierarchy, and lets pointers hit them. Disabled, it does
/// neither, but the components below it keep running. A canvas within another only switches and sorts its own
/// part of that one.
class Canvas final : public UiComponent {
public:
    Canvas();
    ~Canvas() override;

    /// The outermost canvas that the object is in; unset when there is none.
    static Ref<Canvas> RootOf(const SceneObject& object);
    /// Where a screen pixel lies in a rectangle's own space, seen as its canvas is; none when it looks past
    /// the rectangle's plane.
    static std::optional<glm::vec2> ScreenToLocal(const Engine::RectTransform& rect, glm::vec2 screenPoint);

    void Describe(Fields& fields) override;

    /// Screen pixels to one of its units.
    float ScaleFactor() const { return scaleFactor; }
    /// What it is seen through; unset for an overlay, which a canvas of mode `Camera` is until it has one.
    Ref<Camera> ViewCamera() const;

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    /// Higher is in front. That of an inner canvas adds to the outer one's.
    int sortingOrder = 0;

private:
    friend class Canvases;

    void OnCreate() override;
    void OnEnable() override;
    void OnAncestryChanged() override;

    bool IsOverlay() const { return mode != CanvasMode::World && !ViewCamera(); }
    bool IsShown() const;
    /// Takes its size and place from the screen or its camera.
    void Fit();
    void SetWorldPose(glm::vec3 position, const glm::quat& rotation, float scale);

    bool isRoot = true;
    float scaleFactor = 1;
    std::unique_ptr<CanvasTree> tree;
    std::unique_ptr<CanvasBatches> batches;
};

} // namespace Engine
