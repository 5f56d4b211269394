/*
 * Merges the result of a song into the best one kept, value by value, and converts a result into
 * progression points or into a row for the highscore board.
 */
#include "services/profile/LevelScores.h"

#include "services/highscores/IHighscoreService.h"
#include "services/profile/VisualPercent.h"
#include "services/progression/ProgressionModule.h"

namespace Vornhalt {
namespace {

// Reports a change only for a strictly higher value, so equalling a record does not beat it.
template <class Number>
bool RaiseTo(Number& value, Number other) {
    const bool isBeaten = other > value;
    if (isBeaten)
        value = other;
    return isBeaten;
}

} // namespace

int LevelScores::ProgressPoint() const {
    using Modules::ProgressionModules::ProgressionModule;
    return percent >= ProgressionModule::RequiredPercent ? ProgressionModule::ProgressionPointsPerLevel : 0;
}

// Each value is judged alone, so the merged record can combine several plays. The rank and
// MultiplierScore are left alone.
bool LevelScores::ApplyHighscores(const LevelScores& other) {
    bool isBeaten = RaiseTo(percent, other.percent);
    for (const auto field : {&LevelScores::streak, &LevelScores::perfectStreak, &LevelScores::perfect,
                             &LevelScores::score, &LevelScores::levelMaxScore, &LevelScores::ratingIndex})
        isBeaten |= RaiseTo(this->*field, other.*field);
    // These load as 0, which says nothing about the best so far.
    for (const auto field : {&LevelScores::streakPercent, &LevelScores::notePerfectionPercent}) {
        // Has to be read before RaiseTo changes the field. Going from 0 to 0.8 stores the value
        // without counting as a record; going from 0.8 to 0.9 counts.
        const bool wasKnown = this->*field != 0;
        isBeaten |= RaiseTo(this->*field, other.*field) && wasKnown;
    }
    RaiseTo(maxRatingIndex, other.maxRatingIndex);
    return isBeaten;
}

// The values are matched to the fields by position, so this list must follow the order of
// declaration in the struct.
std::shared_ptr<LevelScores> LevelScores::Clone() const {
    return std::make_shared<LevelScores>(LevelScores{levelId, percent, streak, perfectStreak, score, perfect,
                                                     levelMaxScore, ratingIndex, rank});
}

// The percentage travels as text in the comment: 0.874 becomes "87", which
// GetPercentageFromComment can read back.
Services::Highscores::OwnRankResult LevelScores::ToOwnRank() const {
    return {true, rank, score, ToVisualPercentStringWithoutPercentSign(percent)};
}

} // namespace Vornhalt
