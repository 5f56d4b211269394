/*
 * Checks how a timing error becomes a verdict and how verdicts turn into streaks, tiers, percent
 * and rating. Some tests hand errors straight to the score; others tap marks at chosen song times
 * and follow the result to the HUD and to the listeners of Judged. The last plays a perfect run
 * and compares what it earned with the maximum worked out from the chart.
 */
#include "engine/render/camera/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/scoring/ScoreDefinition.h"
#include "services/achievements/AchievementTracker.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/LevelScores.h"
#include "support/PlayerTest.h"

namespace Vornhalt {
namespace {

struct Judgement : Testing::PlayerTest {
    // Inside the fixture this name hides the enum, which is why the tests write Vornhalt::Verdict.
    Engine::Text& Verdict(int lane) const {
        const auto widget = player->playerHUD->Transform().Find(fmt::format("Lane{}/*/TextFeedback", lane));
        return *widget->Owner().GetComponent<Engine::Text>();
    }
};

TEST_F(Judgement, AnErrorOnAWindowsEdgeFallsIntoTheWorseClass) {
    Start({});
    const TimingSetting& windows = player->Timing();
    // All rows go into one score, so their order matters. The free flight hit counts as perfect
    // but shows no text and stays out of the streak: the next perfect hit shows ×2, not ×3. GREAT
    // ends that streak, so the PERFECT after it has no number.
    const struct {
        double error;
        bool isFreefly, isPerfect;
        std::string_view text;
    } hits[] = {
        {0, false, true, "PERFECT"},
        {1, true, true, ""},
        {windows.PerfectWindow - 1e-6, false, true, "PERFECT\n×2"},
        {windows.PerfectWindow, false, false, "GREAT"},
        {0, false, true, "PERFECT"},
        {windows.GreatWindow, false, false, "GOOD"},
        {windows.GoodWindow, false, false, "OK"},
        {windows.OkWindow, false, false, "MISS"},
    };
    for (const auto& [error, isFreefly, isPerfect, text] : hits) {
        // Cleared so that a text left by the row before cannot pass for a new one.
        Verdict(1).SetString("");
        EXPECT_EQ(Score().TapMatch(error, *player, false, isFreefly, 1) == Vornhalt::Verdict::Perfect,
                  isPerfect)
            << text;
        EXPECT_EQ(Verdict(1).String(), text);
        EXPECT_EQ(Verdict(1).color != Color::white, text == "MISS");
    }
    EXPECT_EQ(std::tuple(Score().perfectCount, Score().greatCount, Score().goodCount), std::tuple(4, 1, 1));
    EXPECT_EQ(Score().HighestPerfectStreak, 2);
}

TEST_F(Judgement, OnlyAMissThatCountsBreaksTheStreaks) {
    Start({});
    Score().SetMaxEvents(8);
    Score().ScoreTier.LevelUpToMax();
    const auto hit = [this](double time) {
        Score().TapMatch(0, *player, false, false, 0);
        Score().AddModeEvent(*player, true, true, time, 0);
    };
    hit(1.25);
    // With the second flag false the miss is shown but breaks nothing: the next hit still reaches
    // ×2 and the multiplier stays at 4. The later miss has the flag true, which ends the streak
    // and costs a tier.
    Score().AddModeEvent(*player, false, false, 1.5, 0);
    EXPECT_EQ(Verdict(0).String(), "MISS");
    hit(2);
    EXPECT_EQ(Verdict(0).String(), "PERFECT\n×2");
    EXPECT_EQ(Score().CurrentChainMultiplier, 4);

    Score().AddModeEvent(*player, false, true, PlayerScore::noPickupTime, -1);
    hit(2.5);
    EXPECT_EQ(Verdict(0).String(), "PERFECT");
    EXPECT_EQ(Score().CurrentChainMultiplier, 3);
    EXPECT_EQ(Score().HighestStreak, 2);
    EXPECT_EQ(player->playerHUD->StreakHUDCounter->String(), "1");
    EXPECT_EQ(player->playerHUD->PercentHUDCounter->String(), "75%");

    ASSERT_EQ(Score().Heatmap().size(), 2u);
    const auto [time, misses, hits] = Score().Heatmap().at(1);
    EXPECT_EQ(std::tuple(time, misses, hits), std::tuple(1.25, 1, 1));
}

TEST_F(Judgement, EachNoteIsToldWithTheVerdictThatCountedItAndHowLateItWas) {
    Start({.notes = ListNote(3.1, 0) + ListNote(3.6, 1) + ListNote(4.1, 2)});
    std::vector<Vornhalt::Judgement> told;
    PlayerScore::Judged().Add([&](const Vornhalt::Judgement& judgement) { told.push_back(judgement); });
    constexpr double great = 0.065;
    RunUpTo(3.1);
    FingerDown(Mark(0));
    FingerUp();
    // The note at 3.6 is left alone, and the one at 4.1 is tapped 0.065 seconds late, beyond the
    // perfect window. The untouched note is told as a miss when its ok window runs out, which
    // comes before this tap.
    RunUpTo(4.1 + great);
    FingerDown(Mark(2));
    FingerUp();
    RunFor(0.5);

    ASSERT_EQ(told.size(), 3u);
    const struct {
        double time;
        EntityType type;
        Vornhalt::Verdict verdict;
        double late;
    } expected[] = {{3.1, EntityType::FieldLeft, Vornhalt::Verdict::Perfect, 0},
                    {3.6, EntityType::FieldMiddle, Vornhalt::Verdict::Miss, player->Timing().OkWindow},
                    {4.1, EntityType::FieldRight, Vornhalt::Verdict::Great, great}};
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(std::tuple(told[i].player, told[i].noteTime, told[i].type, told[i].verdict),
                  std::tuple(0, expected[i].time, expected[i].type, expected[i].verdict));
        // The clock moves in frames, so a tap or a miss can come up to one frame late.
        EXPECT_NEAR(told[i].error, expected[i].late, frameSeconds) << i;
    }
    EXPECT_EQ(Score().greatCount, 1);
    // The last field is the error in milliseconds, so -0.0125 seconds are written as -12.500.
    EXPECT_EQ((Vornhalt::Judgement{.noteTime = 5.806452,
                                   .type = EntityType::PickupStrumHold,
                                   .verdict = Vornhalt::Verdict::Ok,
                                   .error = -0.0125})
                  .Line(),
              "5.806452 PickupStrumHold 0 OK -12.500");
}

/// Where play starts, and the notes before it, which play leaves out.
struct PlayStart {
    double startsAt = 0;
    std::string before;
};

// GoogleTest finds this function by its name and prints the parameter with it. Otherwise a failure
// would show the struct as raw bytes.
void PrintTo(const PlayStart& start, std::ostream* out) {
    *out << "from " << start.startsAt << " s";
}

class PerfectRun : public Judgement, public testing::WithParamInterface<PlayStart> {};

TEST_P(PerfectRun, EarnsTheHighestScoreAndRatingOfWhatItPlays) {
    // The meter fills at 3.6 and at 6.6 seconds, so the tier rises at 5.6 and at 8.6.
    constexpr int noteCount = 12;
    const auto timeOf = [](int note) { return 3.1 + 0.5 * note; };
    std::string notes = GetParam().before;
    for (int note = 0; note < noteCount; ++note)
        notes += ListNote(timeOf(note), note % 3);
    Start({.notes = notes, .startsAt = GetParam().startsAt});

    for (int note = 0; note < noteCount; ++note) {
        RunUpTo(timeOf(note));
        FingerDown(Mark(note % 3));
        EXPECT_NEAR(Verdict(note % 3).Transform().Position().x, Mark(note % 3).x, 1);
        FingerUp();
    }
    // The five notes from 3.1 to 5.1 pay 12 each, the six from 5.6 to 8.1 pay 24, and the one at
    // 8.6 pays 36, which makes 240. The points earned by tapping and the maximum built from the
    // chart both have to arrive at this number.
    constexpr int expected = 5 * 12 + 6 * 24 + 36;
    EXPECT_EQ(player->playerHUD->ScoreHUDCounter->String(), std::to_string(expected));
    const LevelScores scores = AchievementTracker::BuildLevelScores(
        *session, *player->playerSetting, *player->scoreDefinition, *Engine::CreateAsset<BadgeDefinitions>());
    EXPECT_EQ(scores.levelMaxScore, expected);
    EXPECT_EQ(scores.ratingIndex, scores.maxRatingIndex);
}

INSTANTIATE_TEST_SUITE_P(FromTheStart, PerfectRun, testing::Values(PlayStart{}));
// Both extra notes lie before the start at 1.1. If they counted, the maximum would be higher than
// this run can earn.
INSTANTIATE_TEST_SUITE_P(FromALateStart, PerfectRun,
                         testing::Values(PlayStart{1.1, PerfectRun::ListNote(0.1, 0) +
                                                            PerfectRun::ListNote(0.6, 2)}));

} // namespace
} // namespace Vornhalt
