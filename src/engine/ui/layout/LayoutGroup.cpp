/*
 * Gives the concrete layouts their shared steps: collecting the members, finding the room inside
 * the padding, aligning within it and placing one member on one axis. Starts count from the left
 * or top of the padded room, and Place turns them into anchored positions.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", alignment);
}

std::span<const Ref<RectTransform>> LayoutGroup::CollectMembers() {
    members.clear();
    for (const Ref<Engine::Transform>& child : Transform().Children()) {
        const SceneObject& object = child->Owner();
        const Ref<Engine::RectTransform> rect = object.GetComponent<Engine::RectTransform>();
        const Ref<LayoutElement> element = object.GetComponent<LayoutElement>();
        if (rect && object.IsActive() && !(element && element->IgnoresLayout()))
            members.push_back(rect);
    }
    return members;
}

float LayoutGroup::Room(int axis) const {
    return RectTransform().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float free) const {
    const glm::vec2 fraction = ToFraction(alignment);
    // The fraction runs upwards but the start runs down from the top, so a vertical fraction of 1
    // leaves a start of 0.
    return free * (axis == 0 ? fraction.x : 1 - fraction.y);
}

void LayoutGroup::Place(Engine::RectTransform& member, int axis, float start, float length) const {
    constexpr glm::vec2 topLeft{0, 1};
    member.SetAnchors(topLeft, topLeft);
    member.SetSize(axis, length);
    // The position is read first so that the other axis keeps its value.
    glm::vec2 position = member.AnchoredPosition();
    // Heights below the top left anchor are negative: a padding of 10, a start of 20 and a length
    // of 30 put the low edge at -60, and a pivot of 0.5 puts the position at -45.
    const float lowEdge = axis == 0 ? padding.left + start : -(padding.top + start + length);
    position[axis] = lowEdge + length * member.Pivot()[axis];
    member.SetAnchoredPosition(position);
}

} // namespace Engine
