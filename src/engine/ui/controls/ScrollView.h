#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/events/Handlers.h"

#include <optional>

namespace Engine {

class Scrollbar;

/// Moves a larger child behind its own rectangle, by drag, wheel, scroll bar or selection. The child glides
/// on after a flick and springs back from beyond its ends, on unscaled time. Code may move the child as well.
class ScrollView final : public UiComponent, public DragHandler, public WheelHandler {
public:
    void Describe(Fields& fields) override;
    bool CatchesPointer() const override { return true; }

    /// How far the content's top (or left) edge is beyond the view's, from 0 to `Range`.
    float Scrolled() const;
    float Range() const;
    /// Stops any glide.
    void ScrollTo(float distance);
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const Engine::RectTransform& rect);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragged = false; }
    void OnWheel(const PointerEvent& event) override;

    /// A direct child.
    Ref<Engine::RectTransform> content;

private:
    void OnLoaded() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    int Axis() const { return isHorizontal ? 0 : 1; }
    /// How far a point of the view's space is from its top (or left) edge.
    float Depth(glm::vec2 point) const;
    /// The depths of a rectangle's nearer and further edge.
    std::pair<float, float> Extent(const Engine::RectTransform& rect) const;
    std::optional<float> PointerDepth(const PointerEvent& event) const;
    void MoveContent(float distance);
    void Glide(float seconds);
    void FollowSelection();
    void SyncScrollbar();

    Ref<Scrollbar> scrollbar;
    bool isHorizontal = false;
    bool followsSelection = true;
    float wheelStep = 120;

    bool isDragged = false;
    float grip = 0; ///< How far into the content the pointer holds it.
    float velocity = 0;
    float lastScrolled = 0;
    std::optional<float> shownBarValue;
    Ref<SceneObject> lastSelected;
};

} // namespace Engine
