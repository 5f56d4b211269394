/*
 * Works out a rectangle's size and local position from its parent's rectangle, the anchors, the
 * pivot, the size delta and the anchored position. Setters store their value and end in Place,
 * which writes the transform and, if the size or pivot changed, refreshes the children, so a
 * change runs down the tree. The position last written is kept in placedAt; a transform that
 * differs from it was moved directly, and Refresh adopts that move before placing again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/canvas/CanvasTree.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// The dock's anchors, as the corners of a rectangle.
Rect AnchorsOf(Dock dock) {
    // Relies on the order of the Dock values: the points come first and match Alignment, then the
    // edges. The second value from LeftEdge gives 1 / 2, a full-height line at x = 0.5.
    const auto stepsFrom = [dock](Dock first) { return static_cast<int>(dock) - static_cast<int>(first); };
    if (dock == Dock::Fill)
        return {0, 0, 1, 1};
    if (dock >= Dock::LeftEdge)
        return {stepsFrom(Dock::LeftEdge) / 2.f, 0, 0, 1};
    if (dock >= Dock::BottomEdge)
        return {0, stepsFrom(Dock::BottomEdge) / 2.f, 1, 0};
    const glm::vec2 point = ToFraction(static_cast<Alignment>(dock));
    return Rect::FromCorners(point, point);
}

} // namespace

ENGINE_REGISTER_AS(RectTransform, "Rect");

RectTransform& RectTransform::Of(SceneObject& object) {
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) {
        rect = object.AddComponent<RectTransform>();
        rect->SetDock(Dock::Fill);
    }
    return *rect;
}

void RectTransform::Describe(Fields& fields) {
    // Brings the position up to date first, in case the transform was moved directly.
    AdoptLocalPosition();
    const auto refresh = [this] { Refresh(); };
    // The shorthands come first, so that in a clone the fields they stand for have the last word.
    fields("dock", shorthand.dock, [this] { SetDock(shorthand.dock); });
    fields("anchor", shorthand.anchor, [this] { SetAnchors(shorthand.anchor, shorthand.anchor); });
    // Only stored here; OnLoaded applies them once the other fields are known.
    fields("margins", shorthand.margins);
    fields("anchorMin", anchorMin, refresh);
    fields("anchorMax", anchorMax, refresh);
    fields("pivot", pivot, refresh);
    fields("size", sizeDelta, refresh);
    fields("position", position, [this] { Place(); });
}

glm::vec2 RectTransform::AnchoredPosition() const {
    // Adds what the transform has moved since it was placed: position 10, placed at 60 and now at
    // 65, gives 15.
    return position + (glm::vec2(Transform().LocalPosition()) - placedAt);
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    return {AnchoredPosition(), Transform().LocalPosition().z};
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(glm::vec2 newPivot) {
    pivot = newPivot;
    Refresh();
}

void RectTransform::SetDock(Dock dock) {
    const Rect anchors = AnchorsOf(dock);
    // Set before the anchors, whose setter places the rectangle with it.
    pivot = anchors.Center();
    SetAnchors(anchors.Min(), anchors.Max());
}

// Replaces a direct move of the transform instead of adopting it.
void RectTransform::SetAnchoredPosition(glm::vec2 newPosition) {
    position = newPosition;
    Place();
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 newPosition) {
    // Sets just the depth, which Place then keeps.
    Transform().SetLocalPosition({placedAt, newPosition.z});
    SetAnchoredPosition(glm::vec2(newPosition));
}

void RectTransform::SetSizeDelta(glm::vec2 delta) {
    sizeDelta = delta;
    Refresh();
}

// The offsets run from the anchors to the corners: min 10 and max -10 give a size delta of -20
// and, with the pivot at 0.5, a position of 10 - 10 = 0.
void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetSize(int axis, float length) {
    // Subtracts what the anchors already span: for a length of 150 in a parent of 200, anchors 0
    // and 1 need a delta of -50.
    sizeDelta[axis] = length - ParentRect().Size()[axis] * (anchorMax - anchorMin)[axis];
    Refresh();
}

Ref<RectTransform> RectTransform::Parent() const {
    const Ref<Engine::Transform> parent = Transform().Parent();
    return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::OnLoaded() {
    // Taken out as they are read, so that a second call would not apply them again.
    const Insets margins = std::exchange(shorthand.margins, {});
    sizeDelta -= margins.Total();
    // With left 10, right 30 and the pivot at 0.5, the position shifts by 10 - 40 * 0.5 = -10
    // while the width shrinks by 40.
    SetAnchoredPosition(AnchoredPosition() + margins.Min() - margins.Total() * pivot);
}

void RectTransform::OnEnable() {
    CanvasTree::MarkAllStale();
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    CanvasTree::MarkAllStale();
    Layout::MarkDirty(*this);
}

void RectTransform::OnAncestryChanged() {
    CanvasTree::MarkAllStale();
    if (placedUnder == Transform().Parent())
        return;
    // A move that kept the world pose has written the local position; any other keeps the anchored one.
    if (const glm::vec2 local(Transform().LocalPosition()); local != placedAt)
        position = local - AnchorPoint(ParentRect());
    Place();
}

void RectTransform::OnChildrenChanged() {
    CanvasTree::MarkAllStale();
}

void RectTransform::AdoptLocalPosition() {
    // Has to come before placedAt is renewed, as the move is measured from its old value.
    position = AnchoredPosition();
    placedAt = glm::vec2(Transform().LocalPosition());
}

glm::vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> parent = Parent();
    // Without a parent rectangle the anchors have nothing to span, and the size is the size delta
    // itself.
    return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::Refresh() {
    AdoptLocalPosition();
    Place();
}

void RectTransform::Place() {
    const Rect parentRect = ParentRect();
    placedUnder = Transform().Parent();
    placedAt = AnchorPoint(parentRect) + position;
    Transform().SetLocalPosition({placedAt, Transform().LocalPosition().z});

    const glm::vec2 newSize = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    // Children are placed relative to this rectangle, so a mere move does not concern them.
    if (newSize == size && pivot == placedPivot)
        return;
    // Stored before the notice goes out, because the children measure this rectangle while they
    // refresh.
    size = newSize;
    placedPivot = pivot;
    NotifyResized();
}

void RectTransform::NotifyResized() {
    for (const Ref<Engine::Transform>& child : Transform().Children())
        if (const Ref<RectTransform> rect = child->Owner().GetComponent<RectTransform>())
            rect->Refresh();
    for (const Ref<Component>& component : Owner().Components())
        if (const Ref<UiComponent> listener = component.As<UiComponent>())
            listener->OnResized();
    Layout::MarkDirty(*this);
}

} // namespace Engine
