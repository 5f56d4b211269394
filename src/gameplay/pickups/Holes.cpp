/*
 * Keeps a road's holes sorted and free of overlap, so that Add can find the ones to merge by
 * binary search.
 */
#include "gameplay/pickups/Holes.h"

#include <algorithm>

namespace Vornhalt {

void Holes::Add(double start, double length) {
    if (!(length > 0))
        return;
    Hole added{start, start + length};
    // Holes that only touch stay apart. With 1 to 2, 3 to 5 and 6 to 8, adding 4 to 7 finds the
    // last two and leaves 1 to 2 and 3 to 8.
    const auto first = std::ranges::upper_bound(holes, added.start, {}, &Hole::end);
    const auto last = std::ranges::lower_bound(first, holes.end(), added.end, {}, &Hole::start);
    if (first != last)
        added = {std::min(added.start, first->start), std::max(added.end, std::prev(last)->end)};
    holes.insert(holes.erase(first, last), added);
}

bool Holes::Contain(double time) const {
    return std::ranges::any_of(holes, [time](const Hole& hole) { return hole.IsWithin(time); });
}

void Holes::RemoveEndedBefore(double time) {
    std::erase_if(holes, [time](const Hole& hole) { return hole.end < time; });
}

} // namespace Vornhalt
