/*
 * Pins how a share maps to a badge index and how an index maps to a graphic, values outside the
 * range included. Both tests work on a newly created asset, so the limits checked are its
 * defaults.
 */
#include "services/badges/BadgeDefinitions.h"

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using Badges = Testing::EngineTest;

TEST_F(Badges, AShareMustExceedTheLimit) {
    const auto badges = Engine::CreateAsset<BadgeDefinitions>();
    // The limit itself does not count: 0.1 still gives 0 and 0.1001 gives 1.
    for (const auto& [share, index] : {std::pair{0.f, -1}, {0.1f, 0}, {0.1001f, 1}, {0.9f, 5}, {0.95f, 6}})
        EXPECT_EQ(badges->GetBadgeIndex(share), index) << share;
}

TEST_F(Badges, AnUnknownRatingShowsFAndEachMissingGraphicIsReported) {
    const auto badges = Engine::CreateAsset<BadgeDefinitions>();
    BadgeComposition& large = badges->LargeBadges;
    large.BadgeF = Add<UIElement>();
    large.BadgeSPlus = Add<UIElement>();
    EXPECT_EQ(large.GetBadgeFromIndex(-1), large.BadgeF);
    // One past the highest index, 6, falls back to F just as -1 does.
    EXPECT_EQ(large.GetBadgeFromIndex(7), large.BadgeF);
    EXPECT_EQ(large.GetBadgeFromIndex(6), large.BadgeSPlus);

    badges->Validate(nullptr);
    ASSERT_EQ(badges->ValidationErrors().size(), 19u);
    EXPECT_THAT(badges->ValidationErrors()[1].message, testing::HasSubstr("Badge A"));
}

} // namespace
} // namespace Vornhalt
