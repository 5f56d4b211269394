/*
 * Holds the parts of a note that need the engine: range-checked writes to its child slots, a
 * one-line text form, and the lists of named fields for content. `Strum::Describe` passes on its
 * star data and children, whose own `Describe` names their parts.
 */
#include "gameplay/chart/Strum.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"

namespace Vornhalt {

void StarPickupData::Describe(Engine::Fields& fields) {
    fields("SetID", SetID);
    fields("IsLastInSet", IsLastInSet);
}

// Leaves `childAmount` as it is: storing an index does not count it.
void ChildIndexing::SetChildIdOnIndex(int index, int pickupIndex) {
    if (HasSlot(index))
        slots[index] = pickupIndex;
}

void ChildIndexing::Describe(Engine::Fields& fields) {
    // `names[i]` belongs to `slots[i]`; a larger `slotCount` needs more names here, or the added
    // slots get empty ones.
    constexpr std::string_view names[slotCount] = {"child0", "child1", "child2", "child3", "child4",
                                                   "child5", "child6", "child7", "child8", "child9"};
    fields("childAmount", childAmount);
    for (int i = 0; i < slotCount; ++i)
        fields(names[i], slots[i]);
}

std::string Strum::ToString() const {
    return Engine::Format("[Strum] {0} {1} {2} {3} {4} {5}", time, lane, color, type, starData.SetID,
                          starData.IsLastInSet);
}

void Strum::Describe(Engine::Fields& fields) {
    fields("time", time);
    fields("length", length);
    fields("type", type);
    fields("lane", lane);
    fields("color", color);
    fields("starData", starData);
    fields("children", children);
    fields("subLane", subLane);
}

} // namespace Vornhalt
