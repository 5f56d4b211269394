#pragma once

#include "services/highscores/IHighscoreService.h"

#include <map>

namespace Vornhalt::Services {

/// Needs no network: it makes up each board's players, and forgets everything at the end of the run.
class DefaultHighscoreService final : public IHighscoreService {
public:
    bool IsEnabled() const override { return true; }
    /// Each better score adds another row for the player.
    void Submit(int board, std::int64_t score, const std::string& comment, OnSubmitted onComplete) override;
    void GetGlobalList(int board, int start, int count, OnListed onComplete) override;
    /// Everybody is a friend.
    void GetFriendList(int board, int start, int count, OnListed onComplete) override {
        GetGlobalList(board, start, count, std::move(onComplete));
    }

    /// Keeps submissions off the boards.
    bool FAKE_NEVER_WRITE_REMOTE_RESULT = false;

private:
    using Board = std::vector<Highscores::ListEntry>;

    /// Made up on first use, with a few more players than are asked for.
    Board& BoardReaching(int board, int positions);
    void AddDummyData(int board, int count);

    std::map<int, Highscores::ListEntry> ownFakeScores;
    /// Highest score first.
    std::map<int, Board> realData;
};

} // namespace Vornhalt::Services
