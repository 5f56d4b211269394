/*
 * Runs the editor's list operations on short hand-made lists of strums. Tap makes the input, Times
 * reduces a result to its times for comparison, and Lengthen serves as the change a selection
 * applies. Where a call edits its list in place, the test gives it a copy or a list of its own.
 */
#include "tools/editor/ModeEditorUtilities.h"

#include <gtest/gtest.h>

namespace Vornhalt {
namespace {

using Edit = ModeEditorUtilities;

Strum Tap(double time, int lane = 0, StrumType type = StrumType::Strum, int color = 0) {
    return {.time = time, .type = type, .lane = lane, .color = color};
}

std::vector<double> Times(const Edit::Strums& strums) {
    std::vector<double> times;
    for (const Strum& strum : strums)
        times.push_back(strum.time);
    return times;
}

// Adds one to the length of a copy, so a strum's length counts how often a selection applied this
// to it.
Strum Lengthen(const Strum& strum) {
    Strum longer = strum;
    longer.length += 1;
    return longer;
}

TEST(ModeEditorUtilities, ARangeMeansTheSameEitherWayRoundAndLeavesOutItsUpperEnd) {
    const Edit::Strums list{Tap(1), Tap(2), Tap(3), Tap(5), Tap(6)};
    EXPECT_EQ(Times(Edit::Select(5, 2, list)), (std::vector<double>{2, 3}));
    EXPECT_EQ(Times(Edit::Select(2, 5, list)), (std::vector<double>{2, 3}));
    EXPECT_EQ(Edit::FindFirst(5, 2, list)->time, 2);
    EXPECT_EQ(Edit::FindFirst(6.5f, 5.5f, list)->time, 6);
    EXPECT_FALSE(Edit::FindFirst(3.5f, 4.5f, list));

    Edit::Strums deleted = list;
    // Unlike Select, Delete also takes the strum at the upper end: 2, 3 and 5 go from 1, 2, 3, 5,
    // 6.
    Edit::Delete(5, 2, deleted);
    EXPECT_EQ(Times(deleted), (std::vector<double>{1, 6}));
}

TEST(ModeEditorUtilities, TheLastOfASelectionIsTheHighestGoingForwardAndTheLowestGoingBack) {
    Edit::Strums list{Tap(1), Tap(2), Tap(3), Tap(4)};
    const auto markLast = [](const Strum& strum) {
        Strum marked = strum;
        marked.lane = 9;
        return marked;
    };
    EXPECT_EQ(Edit::Select(2, 4, list, Lengthen, markLast), 2);
    EXPECT_EQ(list[2].lane, 9);
    // Both passes cover the strums at 2 and 3. The one at 2 ends with length 2, one for each pass,
    // so the last strum gets Lengthen as well as markLast.
    EXPECT_EQ(Edit::SelectReversed(2, 4, list, Lengthen, markLast), 2);
    EXPECT_EQ(list[1].lane, 9);
    EXPECT_EQ(list[1].length, 2);
    EXPECT_EQ(list[0].length, 0);

    EXPECT_EQ(Edit::Select(10, 20, list, Lengthen, markLast), 0);
    EXPECT_EQ(list[3].lane, 0);
}

TEST(ModeEditorUtilities, KeepsTheLastNoteOfEachTimeAndType) {
    // A pickup at the same time sorts between the two taps, which still make one.
    Edit::Strums list{Tap(2, 1), Tap(1), Tap(2, 0, StrumType::Pickup), Tap(2, 3)};
    Edit::SortAndRemoveDuplicates(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Times(list), (std::vector<double>{1, 2, 2}));
    EXPECT_EQ(list[1].type, StrumType::Pickup);
    EXPECT_EQ(list[2].lane, 3);

    Edit::Strums moved{Tap(1, 0), Tap(2, 1), Tap(3, 2)};
    // The strum at 1 lands on the one at 2 and the two become one. The result counts the strums
    // moved, not those left.
    EXPECT_EQ(Edit::MoveStrums(0.5f, 1.5f, 1, moved), 1);
    EXPECT_EQ(Times(moved), (std::vector<double>{2, 3}));
    EXPECT_EQ(Edit::MoveStrums(-1, moved), 2);
    EXPECT_EQ(Times(moved), (std::vector<double>{1, 2}));

    // Inserting at an occupied time with the same type replaces the strum there, so the size stays
    // 2.
    Edit::Insert(moved, 2, 3, StrumType::Strum, 0);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[1].lane, 3);
}

TEST(ModeEditorUtilities, RoundsToTheStepOrCopies) {
    const Edit::Strums list{Tap(1.26), Tap(1.74)};
    // 1.26 is 2.52 steps and 1.74 is 3.48, so both round to 3 steps, and Round keeps the two equal
    // times.
    EXPECT_EQ(Times(Edit::Round(list, 0.5f)), (std::vector<double>{1.5, 1.5}));
    EXPECT_EQ(Edit::Round(list, 0), list);
    EXPECT_EQ(list[0].time, 1.26);
}

TEST(ModeEditorUtilities, AClickTakesANoteAwayOnlyInItsOwnLane) {
    // Colour decides only in the pickup cases: the first strum case is true although its colour 0
    // differs from the list's 70.
    const struct {
        StrumType type;
        int lane, color;
        bool tookAway;
    } cases[] = {
        {StrumType::Strum, 1, 0, true},     {StrumType::Strum, 2, 0, false},
        {StrumType::Pickup, 1, 70, true},   {StrumType::Pickup, 1, 71, false},
        {StrumType::StrumRed, 1, 0, false},
    };
    for (const auto& [type, lane, color, tookAway] : cases) {
        Edit::Strums list{Tap(1.9, 1, type, 70), Tap(2.1, 3, type, 70), Tap(2.3, 1, type, 70)};
        // The strum at 2.3 is only 0.3 from the click and still stays, so 0.4 is not the reach to
        // each side.
        EXPECT_EQ(Edit::DeleteSameTypeIfNear(list, type, 2, 0.4f, lane, color), tookAway)
            << lane << " " << color;
        // The window takes both neighbours, whatever their lane, and not the note beyond it.
        EXPECT_EQ(Times(list), std::vector<double>{2.3});
    }
}

} // namespace
} // namespace Vornhalt
