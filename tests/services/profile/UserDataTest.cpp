/*
 * Checks the score records that a profile hands out, how a played result is merged into the best
 * one, and how a share is shown as a percentage.
 */
#include "services/profile/UserData.h"

#include "services/profile/VisualPercent.h"
#include "support/EngineTest.h"

namespace Vornhalt::Tovrask {
namespace {

using Profile = Testing::EngineTest;

TEST_F(Profile, HandsOutItsOwnScoreRecordsAndKeepsAwardsThroughAReset) {
    UserData profile;
    profile.GetLevelScore("a", Difficulty::Easy)->score = 100;
    profile.GetLevelScore("a", Difficulty::Hard)->score = 300;
    profile.GetLevelScore("b", Difficulty::Medium)->score = 50;
    profile.SetDifficulty(Difficulty::Easy);
    // The best difficulty counts for each level, whichever is selected: 300 for "a" plus 50 for
    // "b".
    EXPECT_EQ(profile.GetSumOfMaxScoreOfEachLevel(), 350);
    // Writing through a handed-out record does not mark the profile as changed.
    EXPECT_FALSE(profile.isDirty);

    profile.AwardAchievement(5);
    // A repeated award is kept once.
    profile.AwardAchievement(5);
    profile.ResetProgression();
    EXPECT_TRUE(profile.isDirty);
    EXPECT_FALSE(profile.LevelHasScore("a", Difficulty::Easy));
    EXPECT_THAT(profile.awardedAchievments, testing::ElementsAre(5));
}

TEST(BestScores, KeepTheBetterOfEachValueAndSayWhenARecordWasBeaten) {
    const LevelScores loaded{.percent = 0.8f, .score = 900, .perfect = 10};
    const struct {
        LevelScores best, played, merged;
        // Equalling a score beats nothing, and neither does a first value: a streak of 0.1 over 0
        // is taken in but gives false, while 11 perfect over 10 gives true. The rank is not
        // merged.
        bool isBeaten;
    } cases[] = {
        {loaded, {.percent = 0.5f, .score = 900}, loaded, false},
        {loaded, {.score = 20, .perfect = 11}, {.percent = 0.8f, .score = 900, .perfect = 11}, true},
        {{}, {.rank = 3, .maxRatingIndex = 6}, {.maxRatingIndex = 6}, false},
        {{}, {.streakPercent = 0.1f}, {.streakPercent = 0.1f}, false},
        {{.notePerfectionPercent = 0.1f},
         {.notePerfectionPercent = 0.2f},
         {.notePerfectionPercent = 0.2f},
         true},
    };
    // Bound by value, since ApplyHighscores() changes best in place.
    for (auto [best, played, merged, isBeaten] : cases) {
        EXPECT_EQ(best.ApplyHighscores(played), isBeaten);
        EXPECT_EQ(best, merged);
    }
}

TEST(VisualPercent, IsAHundredOnlyForACompleteSong) {
    // Shares are cut, not rounded, so 0.125 gives 12%; a NaN shows as 0%.
    for (const auto& [share, shown] : {std::pair(0.999f, "99%"), {1.f, "100%"}, {0.125f, "12%"}, {NAN, "0%"}})
        EXPECT_EQ(ToVisualPercentString(share), shown);
}

} // namespace
} // namespace Vornhalt::Tovrask
