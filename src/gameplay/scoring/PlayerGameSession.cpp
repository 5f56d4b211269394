/*
 * Clears a player's score and boost counter and steps their difficulty.
 */
#include "gameplay/scoring/PlayerGameSession.h"

namespace Vornhalt {

void PlayerGameSession::Reset() {
    PlayerScore.Reset(true);
    PlayerStatistics.ResetBoostCounter();
}

void PlayerGameSession::ChangeDifficulty(int diff) {
    // With three difficulties, a step up from 2 gives 3, which wraps to 0; a step down from 0
    // gives -1, which becomes 2.
    const int value = (static_cast<int>(Difficulty) + diff) % (difficultyCount + 1);
    Difficulty = static_cast<Vornhalt::Difficulty>(value < 0 ? difficultyCount - 1 : value % difficultyCount);
}

} // namespace Vornhalt
