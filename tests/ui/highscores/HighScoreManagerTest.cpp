#include "ui/highscores/HighScoreManager.h"

#include "engine/content/Assets.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "services/highscores/Highscores.h"
#include "services/profile/UserData.h"
#include "support/InputTest.h"
#include "ui/highscores/HighScoreItem.h"

namespace Vornhalt {
namespace {

class HighscorePanel : public Testing::InputTest {
public:
    HighscorePanel() {
        ApplicationSession::Initialize();
        Step();
        ApplicationSession::Current().GameSystem().IsLoggedInForRanking = true;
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

    int RowCount() const { return std::ssize(manager->Owner().GetComponentsInChildren<HighScoreItem>()); }

    Ref<Tovrask::LevelDefinition> level;
    Ref<HighScoreManager> manager;
};

TEST_F(HighscorePanel, FetchesTheKindThatWasChosenWhileAnotherWasOnItsWay) {
    manager->SetLevel(level);
    manager->Show();
    manager->SetHighscoreTypeAndRepopulate(HighScoreType::Global);
    RunFor(1);
    EXPECT_EQ(RowCount(), 1) << "the loading row";
    manager->SetHighscoreTypeAndRepopulate(HighScoreType::Friends);
    RunFor(5);
    EXPECT_EQ(RowCount(), Services::Highscores::PageSize);
}

TEST_F(HighscorePanel, ASubmissionStoresItsRankInTheProfile) {
    Tovrask::UserData& userData = ApplicationSession::OnlineUserData();
    userData.isLoaded = true;
    userData.isDirty = false;
    bool isAnswered = false;
    manager->SubmitScore(level, Difficulty::Hard, 500, 80, [&](auto&&, ServerResult) { isAnswered = true; });
    ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    EXPECT_EQ(userData.GetLevelScore("level", Difficulty::Hard)->rank, HighScoreEntry::noRank);
    EXPECT_TRUE(userData.isDirty);
}

} // namespace
} // namespace Vornhalt
