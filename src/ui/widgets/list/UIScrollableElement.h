#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Button;
class RectTransform;
class Scrollbar;
} // namespace Engine

namespace Vornhalt {

/// A component of a row that wants to know whether the row is scrolled into view.
class IScrollViewItem {
public:
    virtual void SetIsInScrollView(bool isInView) = 0;
};

/// Scrolls its own rectangle, a column of rows of one height, by whole rows or with a scroll bar.
class UIScrollableElement final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the rows and goes to the top.
    void Initialize(std::vector<Ref<Engine::SceneObject>> rows);
    /// A row at or beyond the first or last two visible places moves to that edge; any other stays.
    void ScrollToChildIndex(int index);
    /// The second row brings the first along.
    void ScrollToButton(const Engine::Button& button);
    void OnScrollbarChanged(float value);
    /// Tells each row whether it is in view; for after something else has moved the column.
    void UpdateItemsInScrollView();

    float GetAnchoredPositionFromScrollbar(float value) const { return (1 - value) * ScrollRange(); }
    float GetScrollbarValueFromAnchoredPosition(float y) const;
    float ButtonListLengthPixels() const;

private:
    Engine::RectTransform& RectTransform() const;
    float ScrollRange() const;
    void MoveTo(float y);

    float elementHeight = 59;
    /// The visible height.
    float scrollableSize = 590;
    float insetSize = 531;
    int visibleElements = 10;
    Ref<Engine::Scrollbar> scrollbar;

    std::vector<Ref<Engine::SceneObject>> buttonList;
};

} // namespace Vornhalt
