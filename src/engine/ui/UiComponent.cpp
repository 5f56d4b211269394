/*
 * Looks up a component's rectangle on first use and keeps it, and tells the canvas trees and
 * layouts when a component is created or its layout needs redoing.
 */
#include "engine/ui/UiComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasTree.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

RectTransform& UiComponent::RectTransform() const {
    if (!rectTransform)
        rectTransform = Engine::RectTransform::Of(Owner());
    return *rectTransform;
}

// The rectangle is fetched first, so one that is missing is added before the trees are walked
// again.
void UiComponent::OnCreate() {
    RectTransform();
    CanvasTree::MarkAllStale();
}

void UiComponent::MarkLayoutDirty() const {
    if (Owner().IsActiveInHierarchy())
        Layout::MarkDirty(RectTransform());
}

} // namespace Engine
