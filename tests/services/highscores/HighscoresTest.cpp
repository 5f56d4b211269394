/*
 * Follows a page of highscores from the service to the caller and the cache, including the
 * player's own row, the delay, replacement and failure. Fetch() asks through GetHighScores() and
 * leaves the outcome in answer, while other tests call the row, cache and service functions
 * directly. Boards are told apart by type and number: for Hard, prefix 12 leads to 133, and the
 * level without a prefix set here to 13.
 */
#include "services/highscores/Highscores.h"

#include "engine/core/Time.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "services/highscores/DefaultHighscoreService.h"
#include "services/profile/LevelScores.h"
#include "support/EngineTest.h"

namespace Vornhalt::Services::Highscores {
namespace {

using enum HighScoreType;
using namespace std::chrono_literals;

class HighscoreBoards : public Testing::EngineTest {
public:
    /// Ten strangers with 1000, 900, ... 100 points.
    static HighScoreRows FullPage() {
        HighScoreRows rows;
        // The rank is unsigned, so from rank 12 on the score would wrap round to a huge number
        // instead of going below zero.
        for (std::uint32_t rank = 1; rank <= PageSize; ++rank)
            rows.push_back(
                std::make_shared<HighScoreEntry>(HighScoreEntry{rank, "", "", 0, 1100 - rank * 100}));
        return rows;
    }

    void Fetch(HighScoreType type, std::shared_ptr<LevelScores> own = nullptr) {
        GetHighScores(*level, type, Difficulty::Hard, 0, PageSize, own,
                      [this](const HighScoreRows& rows, ServerResult code) {
                          answer = {rows, code};
                      });
    }

    Ref<Tovrask::LevelDefinition> level = Engine::CreateAsset<Tovrask::LevelDefinition>();
    // Empty until the callback has run, which tells "no answer yet" from an answer without rows.
    std::optional<std::pair<HighScoreRows, ServerResult>> answer;
};

TEST_F(HighscoreBoards, TheOwnRowTakesItsPlaceOrTheLastLine) {
    const struct {
        int score;
        std::uint32_t storedRank, line, shownRank;
    } cases[] = {{850, 40, 2, 3}, {50, 40, 9, 40}, {50, 0, 9, HighScoreEntry::noRank}};
    for (const auto& [score, storedRank, line, shownRank] : cases) {
        HighScoreRows rows = FullPage();
        InjectOwnRank(rows, {true, storedRank, score, "87"});
        // The player's row is already there, so this worse score must neither change it nor add a
        // line.
        InjectOwnRank(rows, {true, 1, 10, "1"});
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[line]->onlineUserId, ApplicationSession::OnlineUserId());
        EXPECT_EQ(std::tuple(rows[line]->score, rows[line]->rank, rows[line]->percentage),
                  std::tuple(score, shownRank, 87));
        EXPECT_EQ(rows[8]->rank, 9u);
    }
}

TEST_F(HighscoreBoards, APageArrivesAfterTwoSecondsAlsoWhilePausedAndIsCached) {
    level->highscoreTablePrefix = 12;
    // Scaled time stands still from here, so the two seconds must be counted in unscaled time.
    Engine::Time::SetScale(0);
    Fetch(Friends, std::make_shared<LevelScores>(LevelScores{.percent = 0.999f, .score = 20000}));
    RunFor(1.9);
    EXPECT_FALSE(answer);
    RunFor(0.2);

    ASSERT_TRUE(answer);
    const HighScoreRows& rows = answer->first;
    ASSERT_EQ(rows.size(), 10u);
    // 20000 beats the whole page and comes first; 0.999 is cut to 99, not rounded up to 100.
    EXPECT_EQ(std::pair(rows[0]->score, rows[0]->percentage), std::pair(std::int64_t{20000}, 99));
    EXPECT_THAT(rows[9]->name, testing::StartsWith("Dummy "));
    // The rows are shared pointers, so equality means that the cache and the caller hold the same
    // entries.
    EXPECT_EQ(*GetCachedHighscore(Friends, 133), rows);
    EXPECT_FALSE(HasAnyHighscoreCache(Global, 133));
}

TEST_F(HighscoreBoards, OnlyABetterSubmissionAddsARow) {
    // 15000 does not beat 20000 and adds nothing. 30000 adds a row of its own and the 20000 one
    // stays, so two submitted rows stand ahead of a list that starts at rank 1.
    for (const int score : {20000, 15000, 30000})
        GetService().Submit(11, score, "90", nullptr);
    std::vector<ListEntry> entries;
    GetService().GetGlobalList(11, 0, 20,
                               [&](const ListResult& list, ServerResult) { entries = list.entries; });
    RunFor(2.1);
    ASSERT_EQ(entries.size(), 15u);
    EXPECT_EQ(std::tuple(entries[0].score, entries[1].score, entries[2].rank), std::tuple(30000, 20000, 1u));
}

TEST_F(HighscoreBoards, APageIsReplacedInPlaceOnlyByANewerOneOrAfterASubmission) {
    const auto now = Engine::Time::Utc();
    CacheHighscore(Global, 11, now, FullPage());
    const Page shown = GetCachedHighscore(Global, 11);
    // A page with the same time is not newer, so it is ignored.
    CacheHighscore(Global, 11, now, {});
    EXPECT_EQ(shown->size(), 10u);

    // Puts the score at the top of the page already handed out and starts a Friends page with that
    // one row.
    AddOwnScoreToCache(11, {true, 0, 5000, "80"});
    EXPECT_EQ(shown->front()->score, 5000);
    EXPECT_EQ(GetCachedHighscore(Friends, 11)->size(), 1u);
    EXPECT_TRUE(HasFreshHighscoreCache(Global, 11));
    // After a submission even an older page is accepted. It empties the page that shown points to,
    // and its age of five minutes makes the board stale.
    CacheHighscore(Global, 11, now - 5min, {});
    EXPECT_TRUE(shown->empty());
    EXPECT_FALSE(HasFreshHighscoreCache(Global, 11));
}

TEST_F(HighscoreBoards, AFailureGivesNoRowsAndCachesNothing) {
    struct Failing : IHighscoreService {
        bool IsEnabled() const override { return true; }
        void Submit(int, std::int64_t, const std::string&, OnSubmitted) override {}
        void GetGlobalList(int, int, int, OnListed done) override { done({}, ServerResult::NotLoggedIn); }
        void GetFriendList(int, int, int, OnListed done) override {
            // Here the failure sits inside the list while the outer code says success; the inner
            // code must win and the row must be dropped.
            done({ServerResult::Error, {ListEntry{}}}, ServerResult::Success);
        }
    };
    SetService(std::make_unique<Failing>());
    for (const auto& [type, code] :
         {std::pair{Global, ServerResult::NotLoggedIn}, {Friends, ServerResult::Error}}) {
        // The fake answers within the call, so no time has to pass.
        Fetch(type);
        EXPECT_EQ(answer, std::pair(HighScoreRows(), code));
        EXPECT_FALSE(HasAnyHighscoreCache(type, 13));
    }
}

} // namespace
} // namespace Vornhalt::Services::Highscores
