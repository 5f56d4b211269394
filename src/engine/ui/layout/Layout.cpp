/*
 * Keeps a global queue of layout roots and redoes them from the outside in. MarkDirty climbs to
 * the root and queues it, and Flush arranges the queued roots until none is left. A whole tree
 * gets its widths before its heights, since a height can depend on a width, as in a grid. Groups
 * and fitters ask Measure for the wishes of one object.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {
namespace {

struct LayoutQueue {
    std::vector<Ref<RectTransform>> roots;
    Ref<RectTransform> arranging;
};

template <class Controller>
Ref<Controller> Running(const RectTransform& rect) {
    const Ref<Controller> controller = rect.Owner().GetComponent<Controller>();
    return controller && controller->IsActiveAndEnabled() ? controller : nullptr;
}

// The fitter goes first because the group then divides the size that it set, and children follow
// their parent for the same reason. The descent ends at a rectangle without a running group.
void ArrangeTree(const RectTransform& rect, int axis) {
    if (const Ref<SizeFitter> fitter = Running<SizeFitter>(rect))
        fitter->Arrange(axis);
    const Ref<LayoutGroup> group = Running<LayoutGroup>(rect);
    if (!group)
        return;
    group->Arrange(axis);
    for (const Ref<Transform>& child : rect.Transform().Children())
        if (const Ref<RectTransform> childRect = child->Owner().GetComponent<RectTransform>())
            ArrangeTree(*childRect, axis);
}

} // namespace

void Layout::MarkDirty(RectTransform& rect) {
    Ref<RectTransform> root = rect;
    // The climb ends at the first parent without a running group, so a group further up, beyond a
    // plain rectangle, is not reached.
    for (auto parent = rect.Parent(); parent && Running<LayoutGroup>(*parent); parent = parent->Parent())
        root = parent;

    LayoutQueue& queue = Global<LayoutQueue>();
    // The root that is being arranged is not queued again, or changes made by its own arranging
    // could keep Flush going without end.
    if (root != queue.arranging && std::ranges::count(queue.roots, root) == 0 &&
        (Running<LayoutGroup>(*root) || Running<SizeFitter>(*root)))
        queue.roots.push_back(root);
}

void Layout::Flush() {
    // Arranging one root can queue others, which lie further down the hierarchy.
    LayoutQueue& queue = Global<LayoutQueue>();
    while (!queue.roots.empty()) {
        queue.arranging = queue.roots.front();
        queue.roots.erase(queue.roots.begin());
        for (int axis = 0; queue.arranging && axis < 2; ++axis)
            ArrangeTree(*queue.arranging, axis);
    }
    queue.arranging = nullptr;
}

SizeWish Layout::Measure(const RectTransform& rect, int axis) {
    SizeWish largest;
    SizeWish stated;
    for (const Ref<Component>& component : rect.Owner().Components()) {
        const Ref<UiComponent> measured = component.As<UiComponent>();
        if (!measured || !measured->IsEnabled())
            continue;
        SizeWish& total = component.As<LayoutElement>() ? stated : largest;
        const SizeWish wish = measured->Measure(axis);
        total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred),
                 std::max(total.flexible, wish.flexible)};
    }
    // A negative part counts as not stated and falls back to the other components, while a stated
    // 0 holds. With a stated minimum of 50, no stated preference and a text that prefers 30, the
    // result prefers 50, as it may not be less than the minimum.
    const auto pick = [&](float SizeWish::*part) { return stated.*part >= 0 ? stated.*part : largest.*part; };
    const float min = pick(&SizeWish::min);
    return {min, std::max(min, pick(&SizeWish::preferred)), pick(&SizeWish::flexible)};
}

} // namespace Engine
