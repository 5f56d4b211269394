/*
 * Works out the highest score of a chart, and the shares and rating of a finished session, from
 * numbers set by hand, with no song being played. The maximum depends on the notes, the score
 * definition and the length of a beat, and the rating compares the score with that maximum. The
 * limits of the score, the round of difficulties and the resampling of statistics are checked here
 * too.
 */
#include "gameplay/chart/Strum.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/scoring/ScoreDefinition.h"
#include "services/profile/LevelScores.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using testing::ElementsAre;

struct Rating : Testing::EngineTest {
    static constexpr float secondsPerBeat = 0.5f;

    static std::vector<Strum> Taps(std::initializer_list<double> times) {
        std::vector<Strum> notes;
        for (const double time : times)
            notes.push_back({.time = time});
        return notes;
    }

    Ref<ScoreDefinition> points = Engine::CreateAsset<ScoreDefinition>();
    PlayerGameSession session;
    // Refers into the session, so points added through it show in session.Score().
    PlayerScore& score = session.PlayerScore;
};

TEST_F(Rating, TheHighestScoreIsThatOfAPerfectRunThroughTheTiers) {
    // The ten taps are one beat apart. The tier rises at 2 and at 4.5, so four notes pay 12, five
    // pay 24 and the last pays 36. Notes before time 0 pay nothing. The hold of two beats earns
    // sixteen eighths of 2 points, while the length of a pickup earns nothing.
    const struct {
        std::vector<Strum> notes;
        float highest;
    } cases[] = {
        {{}, 0},
        {Taps({-2, -1}), 0},
        {Taps({0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5}), 4 * 12 + 5 * 24 + 36},
        // Filled just after a beat, the meter waits for the fourth beat from that one.
        {Taps({0, 0.6, 2, 2.5}), 3 * 12 + 24},
        {{{.time = 1, .length = 1}}, 12 + 4 * 8},
        {{{.time = 1, .length = 1, .type = StrumType::Pickup}}, 12},
    };
    for (const auto& [notes, highest] : cases)
        EXPECT_EQ(PlayerScore::CalculateLevelMaxPoints(notes, *points, secondsPerBeat), highest);
}

// Of 102 notes two are jumps, which no one judges. A miss adds nothing to the precision.
TEST_F(Rating, WeighsEachJudgementOfTheJudgedNotes) {
    score.TotalMaxEvents = 102;
    score.UnjudgedNotes = 2;
    score.TotalPassedEvents = 100;
    score.TotalGoodEvents = 90;
    score.perfectCount = 56;
    score.greatCount = 20;
    score.goodCount = 4;
    score.okCount = 10;
    score.HighestStreak = 25;

    LevelScores result = score.CreateLevelScoresWithoutBadge();
    EXPECT_FLOAT_EQ(result.percent, 0.9f);
    EXPECT_FLOAT_EQ(result.streakPercent, 0.25f);
    // A great hit weighs 0.75, a good one 0.5 and an ok one 0.25, which makes 75.5 out of the 100
    // judged notes.
    EXPECT_FLOAT_EQ(result.notePerfectionPercent, (56 + 15 + 2 + 2.5f) / 100);
    EXPECT_EQ(result.perfect, 56);

    // Nothing touched.
    score.TotalGoodEvents = score.perfectCount = score.greatCount = score.goodCount = score.okCount = 0;
    score.HighestStreak = 0;
    result = score.CreateLevelScoresWithoutBadge();
    EXPECT_EQ(std::tuple(result.percent, result.notePerfectionPercent, result.streakPercent),
              std::tuple(0, 0, 0));

    score.TotalMaxEvents = 0;
    EXPECT_EQ(score.CreateLevelScoresWithoutBadge().percent, 0);
}

TEST_F(Rating, IsTheLastLimitThatTheShareExceeds) {
    const float limits[] = {0, 0.5f, 0.9f};
    // Of 24 points, 12 are exactly 0.5 and do not exceed that limit, while 13 do. 48 is twice the
    // maximum and still gets the last rating; 0 exceeds no limit and gets the first.
    for (const auto& [scored, rating] : {std::pair{0, 0}, {12, 0}, {13, 1}, {48, 2}}) {
        score.ScorePoints = scored;
        const LevelScores result = score.CreateLevelScores(Taps({0, 1}), *points, secondsPerBeat, limits);
        EXPECT_EQ(result.ratingIndex, rating) << scored;
        EXPECT_EQ(result.levelMaxScore, 24);
        EXPECT_EQ(result.maxRatingIndex, 2);
    }
    // An empty chart has a maximum of 0, and the rating falls to the lowest although the score is
    // still 48.
    EXPECT_EQ(score.CreateLevelScores({}, *points, secondsPerBeat, limits).ratingIndex, 0);
}

TEST_F(Rating, TheScoreNeverWrapsRound) {
    constexpr int largest = std::numeric_limits<int>::max();
    score.AddScore(largest - 5);
    // This is 7 more than fits, and overflow of a signed int is undefined in C++, so the sum has
    // to stop at the largest value. At the other end it stops at 0.
    score.AddScore(12);
    EXPECT_EQ(session.Score(), largest);
    score.AddScore(-largest);
    score.AddScore(-1);
    EXPECT_EQ(session.Score(), 0);
}

TEST_F(Rating, DifficultiesGoRoundAtBothEnds) {
    session.Difficulty = Difficulty::Easy;
    session.ChangeDifficulty(-1);
    EXPECT_EQ(session.Difficulty, Difficulty::Beginner);
    session.ChangeDifficulty(1);
    EXPECT_EQ(session.Difficulty, Difficulty::Easy);
}

TEST(Buckets, ResampleASeries) {
    const int ten[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    EXPECT_THAT(PlayerStatistics::GetAverageishInBuckets(ten, 4), ElementsAre(5, 25, 55, 75));
    // Ten values do not divide evenly by three, so the last bucket takes four: 60, 70, 80 and 90
    // make 300.
    EXPECT_THAT(PlayerStatistics::GetSumInBuckets(ten, 3), ElementsAre(30, 120, 300));
    EXPECT_THROW(PlayerStatistics::GetSumInBuckets(ten, 0), std::out_of_range);

    // An empty series leaves the given buckets as they were.
    std::vector<float> result{7, 7, 7};
    PlayerStatistics::GetAverageishInBuckets({}, result);
    EXPECT_THAT(result, ElementsAre(7, 7, 7));
    PlayerStatistics::GetAverageishInBuckets(std::array{1.f, 2.f, 4.f}, result);
    EXPECT_THAT(result, ElementsAre(1.5f, 2, 4));
}

} // namespace
} // namespace Vornhalt
