/*
 * Imitates an online highscore service with boards held in memory. A board is filled with random
 * entries when it is first needed, and answers arrive after a delay, as they would from a server.
 * Submit and GetGlobalList work on the same boards, which are sorted again after a change so that
 * a position in the list follows the score; the player's best per board is kept separately.
 */
#include "services/highscores/DefaultHighscoreService.h"

#include "engine/math/Random.h"
#include "framework/application/ApplicationSession.h"
#include "framework/time/DelayedAction.h"
#include "services/highscores/Highscores.h"

#include <algorithm>

namespace Vornhalt::Services {
namespace {

using Highscores::ListEntry;

constexpr float secondsToAnswer = 2;
constexpr int playersBeyondThePage = 3;
constexpr int lowestScore = 300;
constexpr int highestScore = 9999;
constexpr int lowestPercent = 45;
constexpr int highestPercent = 99;

void SortByScore(std::vector<ListEntry>& entries) {
    // Highest first. The sort is stable, so an entry added at the end comes after older ones with
    // the same score.
    std::ranges::stable_sort(entries, std::greater(), &ListEntry::score);
}

template <class Result>
void AnswerLater(Callback<void(const Result&, ServerResult)> onComplete, Result result) {
    // The callback and the result are captured by value, because this call has long returned when
    // the delay ends.
    DelayedAction::RealtimeSinceStartup().Delay(secondsToAnswer,
                                                [onComplete, result] { onComplete(result, result.success); });
}

} // namespace

void DefaultHighscoreService::Submit(int board, std::int64_t score, const std::string& comment,
                                     OnSubmitted onComplete) {
    // A board without a score of the player gets a default entry here, which the new score has to
    // beat. An equal or lower score changes nothing.
    ListEntry& best = ownFakeScores[board];
    if (best.score < static_cast<int>(score)) {
        best = {ApplicationSession::OnlinePlayerName(), ApplicationSession::OnlineUserId(),
                static_cast<int>(score), comment, HighScoreEntry::noRank};
        Board& entries = BoardReaching(board, Highscores::PageSize);
        if (!FAKE_NEVER_WRITE_REMOTE_RESULT)
            entries.push_back(best);
        SortByScore(entries);
    }
    // The answer is sent whether or not the score was a new best.
    if (onComplete)
        AnswerLater(std::move(onComplete), Highscores::SubmitResult{.tempRank = HighScoreEntry::noRank});
}

void DefaultHighscoreService::GetGlobalList(int board, int start, int count, OnListed onComplete) {
    if (!onComplete)
        return;
    const Board& entries = BoardReaching(board, start + count);
    Highscores::ListResult result;
    // A negative start is cut off without moving the end: start -2 and count 5 list positions 0 to
    // 2. A board that is too short ends the list early.
    for (int position = std::max(start, 0); position < start + count && position < std::ssize(entries);
         ++position)
        result.entries.push_back(entries[position]);
    AnswerLater(std::move(onComplete), std::move(result));
}

DefaultHighscoreService::Board& DefaultHighscoreService::BoardReaching(int board, int positions) {
    // Only the first request sets the size. If it asks for 10 positions, 13 entries are made, and
    // a later request for 50 adds none.
    if (!realData.contains(board))
        AddDummyData(board, positions + playersBeyondThePage);
    return realData[board];
}

void DefaultHighscoreService::AddDummyData(int board, int count) {
    Engine::Random& random = Engine::Random::Shared();
    Board& entries = realData[board];
    for (int number = 0; number < count; ++number) {
        ListEntry& entry = entries.emplace_back();
        entry.name = "Dummy " + std::to_string(number);
        // The added 1 is there to let the highest score come up too, and likewise the highest
        // percentage below.
        entry.score = random.Range(lowestScore, highestScore + 1);
        entry.comment = std::to_string(random.Range(lowestPercent, highestPercent + 1));
    }
    // Ranks are given after sorting, so rank 1 has the highest score, while the number in a name
    // only tells the order of creation.
    SortByScore(entries);
    for (std::uint32_t rank = 0; ListEntry & entry : entries)
        entry.rank = ++rank;
}

} // namespace Vornhalt::Services
