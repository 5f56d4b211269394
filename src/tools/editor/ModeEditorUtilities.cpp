/*
 * Edits lists of notes in place or copies out of them, holding no state of its own. Range edits go
 * through `IsInside`, except `Delete`, which also takes the upper bound. Edits that move or add
 * notes end in `SortAndRemoveDuplicates`, which restores the time order that `FindFirst` depends
 * on.
 */
#include "tools/editor/ModeEditorUtilities.h"

#include "framework/time/GameTime.h"

#include <algorithm>

namespace Vornhalt {

// Two ranges that meet at 2 count a note at 2 once, in the later one. Equal bounds hold no note.
bool ModeEditorUtilities::IsInside(const Strum& strum, double a, double b) {
    return strum.time >= std::min(a, b) && strum.time < std::max(a, b);
}

int ModeEditorUtilities::Select(float a, float b, Strums& list, const Operation& operation,
                                const Operation& onLast) {
    return SelectInOrder(a, b, list, operation, onLast, false);
}

int ModeEditorUtilities::SelectReversed(float a, float b, Strums& list, const Operation& operation,
                                        const Operation& onLast) {
    return SelectInOrder(a, b, list, operation, onLast, true);
}

// Each note is tested before it is replaced, and `onLast` then works on the already replaced note.
// The list is not sorted again, so an `operation` that changes times leaves that to its caller.
int ModeEditorUtilities::SelectInOrder(float a, float b, Strums& list, const Operation& operation,
                                       const Operation& onLast, bool isReversed) {
    int count = 0;
    std::optional<std::size_t> last;
    for (std::size_t step = 0; step < list.size(); ++step) {
        const std::size_t i = isReversed ? list.size() - 1 - step : step;
        if (!IsInside(list[i], a, b))
            continue;
        list[i] = operation(list[i]);
        last = i;
        ++count;
    }
    if (onLast && last)
        list[*last] = onLast(list[*last]);
    return count;
}

ModeEditorUtilities::Strums ModeEditorUtilities::Select(float a, float b, const Strums& list) {
    Strums inside;
    std::ranges::copy_if(list, std::back_inserter(inside),
                         [&](const Strum& strum) { return IsInside(strum, a, b); });
    return inside;
}

std::optional<Strum> ModeEditorUtilities::FindFirst(float a, float b, const Strums& list) {
    const double end = std::max(a, b);
    for (const Strum& strum : list) {
        // Time order makes it possible to stop here, as no later note can be inside.
        if (strum.time > end)
            break;
        if (IsInside(strum, a, b))
            return strum;
    }
    return std::nullopt;
}

void ModeEditorUtilities::SortAndRemoveDuplicates(Strums& list) {
    // A stable sort leaves notes that compare equal in list order, so the one added last survives
    // among them.
    std::ranges::stable_sort(list, CompareStrum());
    // Walking back, a note goes when one of its type at its time has already been kept.
    Strums kept;
    kept.reserve(list.size());
    for (auto strum = list.rbegin(); strum != list.rend(); ++strum) {
        bool hasLaterTwin = false;
        // `kept` runs backwards in time, so its tail holds the notes at this time and the walk
        // ends at the first other one.
        for (auto later = kept.rbegin(); later != kept.rend() && later->time == strum->time; ++later)
            hasLaterTwin |= later->type == strum->type;
        if (!hasLaterTwin)
            kept.push_back(*strum);
    }
    std::ranges::reverse(kept);
    list = std::move(kept);
}

// A moved note can land on one of its type that stayed. With notes at 1 and 2, moving the range
// 0.5 to 1.5 by 1 puts both at 2: one is left and the result is 1.
int ModeEditorUtilities::MoveStrums(float selectionA, float selectionB, float distance, Strums& list) {
    int count = 0;
    for (Strum& strum : list) {
        if (!IsInside(strum, selectionA, selectionB))
            continue;
        strum.time += distance;
        ++count;
    }
    SortAndRemoveDuplicates(list);
    return count;
}

int ModeEditorUtilities::MoveStrums(float distance, Strums& list) {
    for (Strum& strum : list)
        strum.time += distance;
    const int count = static_cast<int>(list.size());
    SortAndRemoveDuplicates(list);
    return count;
}

// Since both ends count, equal times still remove a note exactly there.
void ModeEditorUtilities::Delete(double timeA, double timeB, Strums& list) {
    const double low = std::min(timeA, timeB);
    const double high = std::max(timeA, timeB);
    std::erase_if(list, [&](const Strum& strum) { return strum.time >= low && strum.time <= high; });
}

// Notes that land on the same time are all kept, as duplicates are not removed here.
ModeEditorUtilities::Strums ModeEditorUtilities::Round(const Strums& strums, float round) {
    Strums rounded = strums;
    if (round > 0)
        for (Strum& strum : rounded)
            strum.time = GameTime::RoundTimeToBeat(strum.time, round);
    return rounded;
}

void ModeEditorUtilities::Insert(Strums& strums, float time, int lane, StrumType strumType, int color) {
    strums.push_back({.time = time, .type = strumType, .lane = lane, .color = color});
    SortAndRemoveDuplicates(strums);
}

bool ModeEditorUtilities::DeleteSameTypeIfNear(Strums& list, StrumType type, float time, float timeSpan,
                                               int lane, int color) {
    const float low = time - timeSpan / 2;
    const float high = time + timeSpan / 2;
    bool tookNoteAway = false;
    std::erase_if(list, [&](const Strum& strum) {
        if (strum.type != type || strum.time < low || strum.time > high)
            return false;
        // Removal ignores the lane, but the result does not. A click at 1.2 in lane 1 with a span
        // of 0.3 removes a tap at 1.3 in lane 2 and still gives false.
        if (strum.lane == lane)
            tookNoteAway |= type == StrumType::Strum || (type == StrumType::Pickup && strum.color == color);
        return true;
    });
    return tookNoteAway;
}

} // namespace Vornhalt
