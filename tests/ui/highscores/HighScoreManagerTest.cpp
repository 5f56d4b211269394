/*
 * Drives the high score panel and checks which rows it shows, at what time, and what a submitted
 * score changes in the profile. The fixture writes a level, builds the panel from scene objects,
 * joins a player and gives the session to the manager. ShowGlobal then opens the global board, and
 * the tests let time run to look at the panel before and after a page arrives. RowCount and Shown
 * read the rows from the scene rather than from the manager.
 */
#include "ui/highscores/HighScoreManager.h"

#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/highscores/Highscores.h"
#include "services/profile/UserData.h"
#include "support/InputTest.h"
#include "ui/highscores/HighScoreItem.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {
namespace {

class HighscorePanel : public Testing::InputTest {
public:
    HighscorePanel() {
        ApplicationSession::Initialize();
        Step();
        // Logged in is the normal case here, because the panel shows no rows without it. The test
        // without a login switches it off again before opening the board.
        ApplicationSession::Current().GameSystem().IsLoggedInForRanking = true;
        // The file must be written before the next line loads the level by its name.
        WriteContent("Level.xml", "<LevelDefinition levelId='level' highscoreTablePrefix='1'/>");
        level = Engine::Assets::Load<Tovrask::LevelDefinition>("Level");
        manager = LoadObjects(R"(
            <Object name="Panel">
              <Canvas/>
              <HighScoreManager/>
              <Object name="Sorting Category"><Text/></Object>
              <Object name="Scrollable HighscoreList Content"><UIList itemTemplate="@ui/highscores/Row"/></Object>
            </Object>)")
                      ->GetComponent<HighScoreManager>();
        session->Join();
        manager->SetGameSession(session);
    }

    // The loading row is counted as well, so a count of 1 can mean that a page is still awaited.
    int RowCount() const { return std::ssize(manager->Owner().GetComponentsInChildren<HighScoreItem>()); }

    /// Each row's name, marked with a star when the row stands out as the player's own.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<HighScoreItem>& row : manager->Owner().GetComponentsInChildren<HighScoreItem>()) {
            const auto button = row->Owner().GetComponent<ButtonWithEvents>();
            // A row that stands out has a normal colour other than the one its button started
            // with.
            const bool isMarked = button->Colors().normal != button->OriginalColors().normal;
            for (const Ref<Engine::Text>& text : row->Owner().GetComponentsInChildren<Engine::Text>())
                if (text->Owner().Name() == "PlayerName")
                    shown.push_back(text->String() + (isMarked ? "*" : ""));
        }
        return shown;
    }

    // Tests that use this board set the player's difficulty to Easy first, so that the panel asks
    // for the same one.
    int EasyBoard() const { return Services::Highscores::GetHighscoreId(*level, Difficulty::Easy); }

    void ShowGlobal() {
        manager->SetLevel(level);
        manager->Show();
        manager->SetHighscoreTypeAndRepopulate(HighScoreType::Global);
    }

    Ref<Tovrask::LevelDefinition> level;
    Ref<HighScoreManager> manager;
};

TEST_F(HighscorePanel, FetchesTheKindThatWasChosenWhileAnotherWasOnItsWay) {
    ShowGlobal();
    RunFor(1);
    EXPECT_EQ(RowCount(), 1) << "the loading row";
    // The single loading row shows that the first request is still open. The new choice must not
    // get lost because of it.
    manager->SetHighscoreTypeAndRepopulate(HighScoreType::Friends);
    RunFor(5);
    EXPECT_EQ(RowCount(), Services::Highscores::PageSize);
}

TEST_F(HighscorePanel, AFreshPageIsShownAtOnceWithoutAskingAgain) {
    session->FirstPlayer()->playerGameSession->Difficulty = Difficulty::Easy;
    const auto row = [](std::string name, std::string userId, std::int64_t score) {
        return std::make_shared<HighScoreEntry>(
            HighScoreEntry{1, std::move(name), std::move(userId), 90, score});
    };
    // The page is stamped with the present time, which makes it count as fresh.
    Services::Highscores::CacheHighscore(
        HighScoreType::Global, EasyBoard(), Engine::Time::Utc(),
        {row("Ana", "7", 900), row("Me", ApplicationSession::OnlineUserId(), 800), row("Zed", "9", 700)});
    ShowGlobal();
    Step();
    // The star goes to the row that carries the player's own user id.
    const std::vector<std::string> page{"Ana", "Me*", "Zed"};
    EXPECT_EQ(Shown(), page);
    // A page fetched in this time would replace the three names, so the same list afterwards shows
    // that the cached page was kept.
    RunFor(3);
    EXPECT_EQ(Shown(), page) << "no page was fetched over it";
}

TEST_F(HighscorePanel, WithoutALoginNeitherTheLoadingRowNorThePageIsShown) {
    ApplicationSession::Current().GameSystem().IsLoggedInForRanking = false;
    session->FirstPlayer()->playerGameSession->Difficulty = Difficulty::Easy;
    ShowGlobal();
    RunFor(1);
    EXPECT_EQ(RowCount(), 0);
    RunFor(4);
    // The filled cache proves that a page did come. Without this check, zero rows could simply
    // mean that nothing had been answered yet.
    EXPECT_TRUE(Services::Highscores::HasAnyHighscoreCache(HighScoreType::Global, EasyBoard()))
        << "the page arrived";
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(HighscorePanel, ASubmissionStoresItsRankInTheProfile) {
    Tovrask::UserData& userData = ApplicationSession::OnlineUserData();
    userData.isLoaded = true;
    // Cleared first, so that the flag found set at the end comes from the submission.
    userData.isDirty = false;
    bool isAnswered = false;
    manager->SubmitScore(level, Difficulty::Hard, 500, 80, [&](auto&&, ServerResult) { isAnswered = true; });
    // The answer comes later through the callback, which sets a local by reference, so the test
    // must wait for it before it looks at the profile.
    ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    EXPECT_EQ(userData.GetLevelScore("level", Difficulty::Hard)->rank, HighScoreEntry::noRank);
    EXPECT_TRUE(userData.isDirty);
}

} // namespace
} // namespace Vornhalt
