/*
 * Checks that a list of holes stays sorted and free of overlaps whatever the order in which they
 * are added.
 */
#include "gameplay/pickups/Holes.h"

#include <gmock/gmock.h>

namespace Vornhalt {
namespace {

TEST(Holes, MergeWhereTheyOverlapAndStayApartWhereTheyOnlyTouch) {
    const struct {
        Hole added;
        std::vector<Hole> expected;
    } cases[] = {
        {{0, 1}, {{0, 1}, {2, 4}, {6, 8}}},
        {{4, 6}, {{2, 4}, {4, 6}, {6, 8}}},
        {{3, 5}, {{2, 5}, {6, 8}}},
        {{5, 7}, {{2, 4}, {5, 8}}},
        {{2.5, 3}, {{2, 4}, {6, 8}}},
        {{3, 7}, {{2, 8}}},
        {{1, 9}, {{1, 9}}},
        {{5, 5}, {{2, 4}, {6, 8}}},
        {{5, 1}, {{2, 4}, {6, 8}}},
    };
    for (const auto& [added, expected] : cases) {
        Holes holes;
        // Added back to front, giving {2, 4} and {6, 8} to start from. Adding {3, 7} bridges both
        // into {2, 8}; empty and negative lengths change nothing.
        holes.Add(6, 2);
        holes.Add(2, 2);
        holes.Add(added.start, added.end - added.start);
        EXPECT_THAT(holes.All(), testing::ElementsAreArray(expected)) << added.start << " to " << added.end;
    }
}

} // namespace
} // namespace Vornhalt
