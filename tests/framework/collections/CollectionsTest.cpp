/*
 * Checks that filtering, converting and extending a list do no work until the result is walked,
 * and that searching, comparing and picking give plain answers. CreateList does the walking, and a
 * call counter shows when the work happens.
 */
#include "framework/collections/Bitwise.h"
#include "framework/collections/IListExtensions.h"
#include "support/EngineTest.h"

#include <set>

namespace Vornhalt::InCommon::IListExtensions {
namespace {

using Numbers = std::vector<int>;
using Lists = Testing::EngineTest;

bool IsOdd(int number) {
    return number % 2 != 0;
}

TEST_F(Lists, LazyOperationsSeeTheListAsItIsWhenWalked) {
    Numbers numbers;
    int calls = 0;
    const auto odd = FindAll(numbers, [&calls](int number) { return ++calls, IsOdd(number); });
    numbers = {1, 2, 3};
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CreateList(odd), (Numbers{1, 3}));
    numbers = {4, 6, 7};
    EXPECT_EQ(CreateList(odd), (Numbers{7}));
    EXPECT_EQ(calls, 6);
    // The prepended 9 matches before the walk reaches the filter, so the count stays at 6, three
    // calls for each earlier walk.
    EXPECT_EQ(Find(Head(odd, 9), IsOdd), 9);
    EXPECT_EQ(calls, 6);
}

TEST_F(Lists, LazyOperationsChainAndKeepTemporarySources) {
    const auto chain = Tail(Head(ConvertAll(RemoveAll(Numbers{1, 2, 3, 4}, IsOdd), std::negate()), 7), 8);
    // A second walk shows that the chain keeps its temporary vector and starts afresh.
    for (int walk = 0; walk < 2; ++walk)
        EXPECT_EQ(CreateList(chain), (Numbers{7, -2, -4, 8}));
    EXPECT_EQ(CreateList(Tail(Numbers(), 1)), Numbers{1});
}

TEST_F(Lists, SearchComparePickAndMutate) {
    Numbers numbers{2, 5, 5};
    EXPECT_EQ(IndexOf(numbers, 5), 1);
    EXPECT_EQ(FindIndex(Numbers{2}, IsOdd), -1);
    // Without a match Find gives a value-initialised element, so this 0 is not a hit.
    EXPECT_EQ(Find(Numbers{2}, IsOdd), 0);
    EXPECT_TRUE(SameContent(numbers, {5, 2, 5}));
    EXPECT_FALSE(SameContent(numbers, {2, 2, 5}));
    EXPECT_EQ(Mutate(numbers, [](int number, int index) { return number + index; }), (Numbers{2, 6, 7}));

    std::set<int> picked;
    for (int i = 0; i < 100; ++i)
        CollectionExtensions::AddIfNotExists(picked, Random(numbers));
    // Mutate changed the list in place to 2, 6, 7, which the sorted set must equal once each
    // number has been drawn.
    EXPECT_EQ(CreateArray(picked), numbers);
    EXPECT_THROW(Random(Numbers()), std::out_of_range);
}

// Has wants every bit of 6 (110) in 5 (101); Contains is content with the shared bit 100. For 0
// the answers swap.
static_assert(Bitwise::Has(5, 0) && !Bitwise::Contains(5, 0) && !Bitwise::Has(5, 6) &&
              Bitwise::Contains(5, 6));

} // namespace
} // namespace Vornhalt::InCommon::IListExtensions
