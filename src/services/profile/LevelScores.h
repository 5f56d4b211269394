#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vornhalt::Services::Highscores {
struct OwnRankResult;
}

namespace Vornhalt {

/// The result of one level at one difficulty: that of a song just played, or the best that the profile keeps.
struct LevelScores {
    /// What it earns its world.
    int ProgressPoint() const;

    /// Keeps the better of each pair of values; true when a record was beaten.
    bool ApplyHighscores(const LevelScores& other);
    /// Only what is saved.
    std::shared_ptr<LevelScores> Clone() const;
    Services::Highscores::OwnRankResult ToOwnRank() const;

    bool operator==(const LevelScores&) const = default;

    std::string levelId;
    /// The share of the notes that were hit, 0..1.
    float percent = 0;
    int streak = 0;
    int perfectStreak = 0;
    int score = 0;
    int perfect = 0;
    int levelMaxScore = 0;
    int ratingIndex = 0;
    /// On the level's highscore board.
    std::uint32_t rank = 0;

    // Not saved.
    float streakPercent = 0;
    float notePerfectionPercent = 0;
    int MultiplierScore = 0;
    int maxRatingIndex = 0;
};

} // namespace Vornhalt
