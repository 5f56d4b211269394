/*
 * Lines children up along a main axis that the constructor fixes. Along it their lengths add up
 * and share the room; across it each child is fitted to the room by itself. WishOf settles what a
 * child asks for, and measuring and arranging both go through it, so that they agree.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeInfo.h"

namespace Engine {

ENGINE_REGISTER(HorizontalLayout);
ENGINE_REGISTER(VerticalLayout);

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing, [this] { MarkLayoutDirty(); });
    fields("childWidth", childSizes[0]);
    fields("childHeight", childSizes[1]);
}

SizeWish LinearLayout::Measure(int axis) {
    const auto members = CollectMembers();
    const bool isAlong = axis == mainAxis;
    SizeWish total{0, 0, 0};
    for (const auto& member : members) {
        const SizeWish wish = WishOf(*member, axis);
        for (const auto part : {&SizeWish::min, &SizeWish::preferred, &SizeWish::flexible})
            total.*part = isAlong ? total.*part + wish.*part : std::max(total.*part, wish.*part);
    }
    // Gaps lie only between members. The test for empty matters because size() is unsigned, and 0
    // - 1 would wrap round to a huge number.
    const float gaps = isAlong && !members.empty() ? spacing * (members.size() - 1) : 0;
    const float extra = gaps + padding.Total()[axis];
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayout::Arrange(int axis) {
    if (axis == mainAxis)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

SizeWish LinearLayout::WishOf(const Engine::RectTransform& member, int axis) const {
    const ChildSize source = childSizes[axis];
    // Own leaves the wish unstated, so that the test below falls back to the size in the
    // rectangle.
    const SizeWish wish = source == ChildSize::Own ? SizeWish{} : Layout::Measure(member, axis);
    if (source != ChildSize::Fill && wish.preferred < 0 && wish.flexible < 0)
        return {member.SizeDelta()[axis], member.SizeDelta()[axis], 0};
    // Under Fill a child without a flexible wish gets one share, while a child that states 2 gets
    // twice as much of the free room.
    const float leastShare = source == ChildSize::Fill && wish.flexible <= 0 ? 1 : 0;
    return {std::max(wish.min, 0.f), std::max(wish.preferred, 0.f), std::max(wish.flexible, leastShare)};
}

void LinearLayout::ArrangeAlong() {
    const SizeWish total = Measure(mainAxis);
    // The full size is compared, not Room, because the measured totals already contain the padding
    // and the gaps.
    const float available = RectTransform().Size()[mainAxis];
    // With a total minimum of 100, a preferred total of 200 and 150 available this is 0.5, and the
    // children all get the length halfway between their two wishes.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, available);
    const float free = available - Lerp(total.min, total.preferred, towardsPreferred);
    const float perShare = total.flexible > 0 ? std::max(free, 0.f) / total.flexible : 0;

    // When shares use up the free room nothing is left to align. Otherwise the alignment places
    // the whole line, also when free is negative and the line runs over.
    float start = perShare > 0 ? 0 : AlignedStart(mainAxis, free);
    for (const auto& member : CollectMembers()) {
        const SizeWish wish = WishOf(*member, mainAxis);
        const float length = Lerp(wish.min, wish.preferred, towardsPreferred) + wish.flexible * perShare;
        Place(*member, mainAxis, start, length);
        start += length + spacing;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    const float room = Room(axis);
    for (const auto& member : CollectMembers()) {
        const SizeWish wish = WishOf(*member, axis);
        // The minimum wins over the room. The child is then longer than the room, and the
        // alignment decides on which side it runs over.
        const float length = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
        Place(*member, axis, AlignedStart(axis, room - length), length);
    }
}

} // namespace Engine
