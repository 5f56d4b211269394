#pragma once

#include "gameplay/chart/Difficulty.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/scoring/PlayerStatistics.h"

namespace Vornhalt {

/// What a joined player brings to a song and takes from it. It lives for as long as the player stays joined.
class PlayerGameSession {
public:
    int Score() const { return PlayerScore.ScorePoints; }

    /// Before each song.
    void Reset();
    /// Steps through the difficulties in the order of their values, going round at either end.
    void ChangeDifficulty(int diff);

    Vornhalt::PlayerScore PlayerScore;
    Vornhalt::PlayerStatistics PlayerStatistics;
    Vornhalt::Difficulty Difficulty = Vornhalt::Difficulty::Medium;
};

} // namespace Vornhalt
