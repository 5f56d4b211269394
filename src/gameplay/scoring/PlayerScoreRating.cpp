/*
 * Works out the best score a song allows and turns a finished play into a record with shares and a
 * rating. The best score comes from playing the strums through a `PlayerLevelPump` of its own with
 * perfect hits, so it follows the same tier rules as real play. `CreateLevelScores` fills the
 * basic record first, then adds the rating against that best score.
 */
#include "engine/math/Scalar.h"
#include "framework/time/GameTime.h"
#include "gameplay/chart/Strum.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/scoring/ScoreDefinition.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/LevelScores.h"

namespace Vornhalt {

namespace {

// What a note adds to the perfection of a song, where a perfect hit adds 1 and a miss nothing.
constexpr float greatWeight = 0.75f;
constexpr float goodWeight = 0.5f;
constexpr float okWeight = 0.25f;

constexpr float eighthsPerBeat = 2;

/// The first beat that is at least three beats after the meter has filled.
double LevelUpTime(double filledAt, double secondsPerBeat) {
    const double nearestBeat = GameTime::RoundTimeToBeat(filledAt, secondsPerBeat);
    // With beats of 0.5 s, a meter filled at 10.1 rounds back to 10.0 and gives 12.0; one filled
    // at 10.4 rounds up to 10.5 and also gives 12.0.
    return nearestBeat + (nearestBeat < filledAt ? 4 : 3) * secondsPerBeat;
}

} // namespace

float PlayerScore::CalculateLevelMaxPoints(std::span<const Strum> strums,
                                           const ScoreDefinition& scoreDefinition, float secondsPerBeat) {
    PlayerLevelPump pump;
    double now = 0;
    std::optional<double> levelUpTime;
    bool isLevelUp = false;
    // Runs inside `AddPump` and reads `now` by reference, so it gets the time of the strum that
    // filled the meter.
    pump.OnPumpMeterMaxed.Add(&pump, [&] { levelUpTime = LevelUpTime(now, secondsPerBeat); });
    pump.OnPumpLevelChange.Add(&pump, [&](int, const PlayerLevelDefinition&, bool) { isLevelUp = false; });

    float sum = 0;
    for (const Strum& strum : strums) {
        now = strum.time;
        // Strums before the start of the song earn nothing and don't fill the meter.
        if (now < 0)
            continue;
        if (levelUpTime && now >= *levelUpTime) {
            isLevelUp = true;
            levelUpTime.reset();
        }
        pump.AddPump(true, isLevelUp);

        // Read after `AddPump`, so the note that raises the tier already earns the new multiplier.
        const int multiplier = pump.CurrentLevelDefinition().Multiplier;
        sum += scoreDefinition.PointPerfect * multiplier;
        // A hold of 1 s at 0.5 s per beat is 2 beats, so it earns 4 eighths on top of the hit.
        if (strum.type == StrumType::Strum)
            sum +=
                strum.length / secondsPerBeat * eighthsPerBeat * scoreDefinition.StrumHoldPer8th * multiplier;
    }
    return sum;
}

LevelScores PlayerScore::CreateLevelScoresWithoutBadge() const {
    LevelScores scores;
    scores.score = ScorePoints;
    scores.streak = HighestStreak;
    scores.perfectStreak = HighestPerfectStreak;
    scores.perfect = perfectCount;
    // Without judged notes the shares keep their defaults, which avoids a division by zero.
    if (const int judged = JudgedNotes(); judged > 0) {
        scores.percent = Percent();
        scores.streakPercent = static_cast<float>(HighestStreak) / judged;
        // With 10 judged notes, 6 perfect, 2 great, 1 good and 1 OK give (6 + 1.5 + 0.5 + 0.25) /
        // 10 = 0.825.
        scores.notePerfectionPercent =
            (perfectCount + greatWeight * greatCount + goodWeight * goodCount + okWeight * okCount) / judged;
    }
    return scores;
}

LevelScores PlayerScore::CreateLevelScores(std::span<const Strum> strums,
                                           const ScoreDefinition& scoreDefinition, float secondsPerBeat,
                                           std::span<const float> scoreLimits) const {
    LevelScores scores = CreateLevelScoresWithoutBadge();
    scores.levelMaxScore = Engine::ToInt(CalculateLevelMaxPoints(strums, scoreDefinition, secondsPerBeat));
    scores.maxRatingIndex = std::ssize(scoreLimits) - 1;
    // Otherwise the rating index keeps its default.
    if (scores.levelMaxScore > 0 && scores.score > 0)
        scores.ratingIndex = BadgeDefinitions::FindBadgeIndex(
            static_cast<float>(scores.score) / scores.levelMaxScore, scoreLimits);
    return scores;
}

} // namespace Vornhalt
