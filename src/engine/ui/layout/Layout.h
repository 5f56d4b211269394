#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Layouts are redone after the late updates, and only those in which something changed.
namespace Layout {

/// Queues the outermost layout that the rectangle takes part in, if any.
void MarkDirty(RectTransform& rect);
/// Redoes the queued layouts now, for code that needs their result within the update.
void Flush();

/// The largest wishes of the object's components, or where it has them those of its `LayoutElement`.
SizeWish Measure(const RectTransform& rect, int axis);

} // namespace Layout

/// Base of the components that set the size of their own rectangle, or the places of its children.
class LayoutController : public UiComponent {
public:
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
};

} // namespace Engine
