#pragma once

#include "gameplay/chart/ModeType.h"
#include "gameplay/chart/StarPickupData.h"

#include <array>
#include <string>

namespace Vornhalt {

/// A `Strum` is a tap, or a hold when it has a length. The others place the entity that `color` names.
enum class StrumType { Strum, Pickup, StrumRed, StrumBlue };

/// The indexes of a note's child notes.
struct ChildIndexing {
    static constexpr int slotCount = 10;

    int childAmount = 0;
    std::array<int, slotCount> slots{};

    /// -1 when there is no such slot.
    int GetChildIdFromIndex(int index) const { return HasSlot(index) ? slots[index] : -1; }
    /// Does nothing when there is no such slot.
    void SetChildIdOnIndex(int index, int pickupIndex);

    void Describe(Engine::Fields& fields);
    bool operator==(const ChildIndexing&) const = default;

private:
    static bool HasSlot(int index) { return index >= 0 && index < slotCount; }
};

/// One note of a chart.
struct Strum {
    /// Song time in seconds.
    double time = 0;
    /// Seconds to hold; 0 for a tap.
    float length = 0;
    StrumType type = StrumType::Strum;
    /// The rotation lane of a List section, or the road lane 0 to 3 of a Bounce section.
    int lane = 0;
    /// The `EntityType` to place, for every type but `Strum`.
    int color = 0;
    StarPickupData starData;
    ChildIndexing children;
    SubLane subLane = SubLane::Lane0;

    /// -1, 0 or 1 as `a` is earlier, at the same time or later.
    static int SortByTime(const Strum& a, const Strum& b) { return (a.time > b.time) - (a.time < b.time); }
    int CompareTo(const Strum& other) const { return SortByTime(*this, other); }

    bool TypeAndTimeIsEqual(const Strum& other) const { return time == other.time && type == other.type; }
    std::string ToString() const;

    void Describe(Engine::Fields& fields);
    bool operator==(const Strum&) const = default;
};

/// Orders notes by time, for sorting and searching.
struct CompareStrum {
    static int Compare(const Strum& x, const Strum& y) { return Strum::SortByTime(x, y); }
    bool operator()(const Strum& x, const Strum& y) const { return Compare(x, y) < 0; }
};

} // namespace Vornhalt
