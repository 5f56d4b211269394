/*
 * Flattens the hierarchy below a root canvas and works out what each object inherits. One global
 * version counts changes to the UI hierarchy, and each tree remembers the version it last
 * collected, so a single MarkAllStale reaches all trees. Refresh walks the hierarchy again only if
 * the versions differ, but resolves every node each time, since alphas, masks and sorting orders
 * can change without notice. Nodes are stored with parents before children, which lets one forward
 * pass do the resolving.
 */
#include "engine/ui/canvas/CanvasTree.h"

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

struct UiHierarchy {
    std::uint64_t version = 0;
};

} // namespace

ENGINE_REGISTER(RectMask);

Rect BoundsOf(const Rect& rect, const glm::mat4& transform) {
    const glm::vec2 center(MultiplyPoint(transform, {rect.Center(), 0}));
    // Half the extent of the transformed sides. A 10x10 square turned by 45 degrees has sides
    // reaching 7.07 along each axis, which gives (7.07 + 7.07) / 2 = 7.07 either way from the
    // center.
    const glm::vec2 reach =
        (glm::abs(glm::vec2(transform[0]) * rect.width) + glm::abs(glm::vec2(transform[1]) * rect.height)) /
        2.f;
    return Rect::FromCorners(center - reach, center + reach);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const glm::vec2 min = glm::max(a.Min(), b.Min());
    // The upper corner is never let below the lower one: for 0 to 10 and 20 to 30 both become 20,
    // a width of 0 instead of a negative one.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

void CanvasTree::MarkAllStale() {
    ++Global<UiHierarchy>().version;
}

void CanvasTree::Refresh(const Canvas& root) {
    const std::uint64_t version = Global<UiHierarchy>().version;
    // Unset before the first call, so a new tree is always collected.
    if (std::exchange(collectedVersion, version) != version) {
        nodes.clear();
        members.clear();
        Collect(root.Transform(), -1);
    }
    for (Node& node : nodes)
        Resolve(node);
}

void CanvasTree::Collect(Transform& transform, int parent) {
    const SceneObject& object = transform.Owner();
    const int index = std::ssize(nodes);
    // Compared again after the children. If neither the object nor anything below it added a
    // member, its node and all after it are dropped; no member refers to them.
    const std::size_t memberCount = members.size();
    nodes.push_back({transform, parent, object.GetComponent<Canvas>(), object.GetComponent<CanvasGroup>(),
                     object.GetComponent<RectMask>()});
    for (const Ref<Component>& component : object.Components())
        if (const Ref<UiComponent> member = component.As<UiComponent>())
            members.push_back({member, member.As<Graphic>(), index});
    // Components are listed before the children, so a child is drawn over its parent and later
    // siblings over earlier ones.
    for (const Ref<Transform>& child : transform.Children())
        if (child->Owner().IsActiveInHierarchy())
            Collect(*child, index);

    // Models and other objects without UI come and go unannounced.
    if (members.size() == memberCount)
        nodes.resize(index);
}

void CanvasTree::Resolve(Node& node) const {
    const glm::mat4 knownPose = node.context.toCanvas;
    // Starts from the parent's context, which must already be resolved in this pass. The root
    // starts from the defaults, so its own pose is left out.
    Context& context = node.context = node.parent >= 0 ? nodes[node.parent].context : Context{};
    if (node.parent >= 0) {
        const Transform& own = *node.transform;
        // The stored version is unset in a new node, so its matrix is computed at least once;
        // after that the known one is kept until the version changes.
        const bool hasMoved = std::exchange(node.poseVersion, own.PoseVersion()) != own.PoseVersion();
        context.toCanvas = hasMoved ? context.toCanvas * ComposeMatrix(own.LocalPosition(),
                                                                       own.LocalRotation(), own.LocalScale())
                                    : knownPose;
    }
    if (node.canvas) {
        context.isShown &= node.canvas->IsEnabled();
        context.sortingOrder += node.canvas->sortingOrder;
    }
    if (node.group && node.group->IsEnabled()) {
        // Factors multiply down the tree: 0.5 within 0.5 shows at 0.25.
        context.alpha *= Clamp01(node.group->alpha);
        context.takesPointers &= node.group->blocksRaycasts;
    }
    if (node.mask && node.mask->IsEnabled()) {
        // The clip is the upright box around the mask, also when the mask is rotated. Without an
        // outer clip it is intersected with itself, which leaves it unchanged.
        const Rect own = BoundsOf(node.mask->RectTransform().LocalRect(), context.toCanvas);
        context.clip = Intersection(own, context.clip.value_or(own));
    }
}

} // namespace Engine
