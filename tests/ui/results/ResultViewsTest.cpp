/*
 * Loads the result views under a canvas of their own and checks what they show for given scores.
 * Each test fills a view through its own methods, lets frames pass where animation or layout needs
 * them, and reads texts and values back by object path. Covered are the counting up of the score,
 * the note statistics, the highscore rows and the place of the rating badge beside its word. The
 * last test loads a fresh set of views for each language instead of using the shared one.
 */
#include "audio/cutscene/LinkedValues.h"
#include "engine/content/Assets.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/LevelScores.h"
#include "support/InputTest.h"
#include "support/Pictures.h"
#include "ui/localization/Globalizer.h"
#include "ui/results/ViewGameResultHighscore.h"
#include "ui/results/ViewGameResultStats.h"
#include "ui/results/ViewGameResults.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {
namespace {

class ResultViews : public Testing::InputTest {
public:
    ResultViews() {
        // The session is set up before the views are loaded, so that it is there when their
        // objects come to life.
        ApplicationSession::Initialize();
        root = LoadObjects(
            "<Object name='Canvas'><Canvas/><CanvasScaler/><Object template='ui/results/Views'/></Object>");
    }

    template <class T>
    Ref<T> At(std::string_view path) const {
        // The search starts at the canvas, so one helper reaches the parts of all the result
        // views.
        return root->Transform().Find(path)->Owner().GetComponent<T>();
    }
    std::string TextAt(std::string_view path) const { return At<Engine::Text>(path)->String(); }

    Ref<Engine::SceneObject> root;
    // As a member initialiser this runs before the constructor body, and so before the session is
    // set up and the views are loaded.
    Ref<BadgeDefinitions> badges = Engine::Assets::Load<BadgeDefinitions>("ui/results/Badges");
};

TEST_F(ResultViews, PlayedOrSkippedTheScoreEndsOnTheResult) {
    // Equalling the previous best counts as a new best, but a score of zero does not. The glow of
    // 0.5 goes with a score above zero that stays below the best.
    const struct {
        int score, previousBest;
        float percent;
        bool isSkipped;
        const char* percentText;
        float newBest, glow;
    } cases[] = {{12345, 12345, 0.75f, false, "75%", 1, 0},
                 {300, 400, 0.7499f, true, "75%", 0, 0.5f},
                 {0, 0, 0, true, "0%", 0, 0}};
    const auto view = At<ViewGameResults>("*/ViewGameResult");
    for (const auto& [score, previousBest, percent, isSkipped, percentText, newBest, glow] : cases) {
        SCOPED_TRACE(score);
        // The same view serves all the rows, so it has to be put back to its first showing, or the
        // second row would not count up again.
        view->FirstShow();
        view->Populate({.percent = percent, .score = score}, {.score = previousBest}, nullptr);
        view->TransitionIn(true);
        Step();
        EXPECT_TRUE(view->GetIsInFirstTransitionIn());
        // After one step the display still stands at zero, which shows that the score is counted
        // up and not written at once.
        EXPECT_EQ(TextAt("*/ScoreSize"), "0");
        // Skipping has to reach the final values within the call, as no frame is run before the
        // checks. Otherwise three seconds let the animation finish by itself.
        isSkipped ? view->FinalizeFirstTransitionIn(true) : RunFor(3);

        EXPECT_FALSE(view->GetIsInFirstTransitionIn());
        EXPECT_EQ(TextAt("*/ScoreSize"), std::to_string(score));
        EXPECT_EQ(TextAt("*/PercentageSize"), percentText);
        EXPECT_EQ(At<Engine::CanvasGroup>("*/NewBest")->alpha, newBest);
        EXPECT_EQ(At<DataFloat>("*/GlowScore")->value, glow);
        // The feedback depends on the exact value, not on the rounded text: 0.7499 is shown as
        // "75%" but is below 0.75, so the feedback stays off.
        EXPECT_EQ(At<Engine::Text>("*/CompletionFeedback")->IsEnabled(), percent >= 0.75f);
    }
    EXPECT_EQ(PVBehaviour::LoggedFailureCount(), 0);
}

TEST_F(ResultViews, StatisticsCountTheJudgedNotesAndNeverRoundABestUpToAHundred) {
    const auto player = session->Join();
    PlayerScore& score = player->playerGameSession->PlayerScore;
    const auto stats = At<ViewGameResultStats>("*/ViewGameResultStatScreen");
    // Nothing has been played yet, so the share has no notes to divide by and must come out as 0%.
    // The null pointer stands for a player without a personal best.
    stats->Populate(*player, {}, nullptr, *badges);
    EXPECT_EQ(TextAt("*/ResultcardOk/Number"), "0 (0%)");
    EXPECT_EQ(TextAt("*/PersonalBestScoreText"), "");

    // Of 102 notes two are jumps, which no one judges; of the other hundred, 6 were missed.
    score.TotalMaxEvents = 102;
    // The shares are taken of 102 - 2 = 100 notes. Divided by all 102, the 29 perfect ones would
    // come to 28.4 and show as 28%.
    score.UnjudgedNotes = 2;
    score.perfectCount = 29;
    score.greatCount = score.goodCount = 30;
    score.okCount = 5;
    // Rounding to the nearest would turn 99.7 into 100%, so a best is rounded down and a hundred
    // is left to a flawless result.
    const LevelScores best{.percent = 0.997f};
    stats->Populate(*player, {}, &best, *badges);
    EXPECT_EQ(TextAt("*/ResultcardPerfect/Number"), "29 (29%)");
    EXPECT_EQ(TextAt("*/ResultcardOk/Number"), "5 (5%)");
    EXPECT_EQ(TextAt("*/ResultcardPercentage/PersonalBestTopicText"), "BEST 99%");
}

// Logged in, the board shows the page it is given; not logged in, as the line below it says, no rows.
TEST_F(ResultViews, TheHighscoreBoardShowsItsRowsOnlyToAPlayerLoggedInForRanking) {
    const auto board = At<ViewGameResultHighscore>("*/ViewGameResultHighscore");
    board->TransitionIn();
    const HighScoreRows page{std::make_shared<HighScoreEntry>(HighScoreEntry{1, "Dummy 3", "", 80, 9000}),
                             std::make_shared<HighScoreEntry>(HighScoreEntry{2, "Dummy 0", "", 70, 8000})};
    // A reference into the live game system, so that assigning to it in the loop changes what the
    // board sees.
    bool& isLoggedIn = ApplicationSession::Current().GameSystem().IsLoggedInForRanking;
    // The logged-in round comes first, so the second one also shows that rows already on the board
    // are taken away again.
    for (const bool loggedIn : {true, false}) {
        isLoggedIn = loggedIn;
        board->ShowHighscores(page, false);
        board->SetStatus(!loggedIn, ServerResult::Success);
        Step();
        const auto rows = board->Owner().GetComponentInChildren<UIList>()->Buttons();
        // Ends the test on a wrong count, as the first row is accessed right after this.
        ASSERT_EQ(rows.size(), loggedIn ? 2u : 0u) << loggedIn;
        if (loggedIn) {
            const Engine::Transform& name = *rows[0]->Transform().Find("*/PlayerName");
            EXPECT_EQ(name.Owner().GetComponent<Engine::Text>()->String(), "Dummy 3");
        }
        EXPECT_EQ(TextAt("*/ViewGameResultHighscore/*/Status").empty(), loggedIn);
    }
}

TEST_F(ResultViews, TheBadgeOfTheBestRatingComesAfterItsWordInEveryLanguage) {
    using Globalizer::Language;
    const auto player = session->Join();
    const LevelScores best{.ratingIndex = 3};
    for (const Language language : {Language::English, Language::German, Language::Spanish, Language::Russian,
                                    Language::Korean, Language::Japanese}) {
        SCOPED_TRACE(Engine::EnumName(language));
        // The language is selected before the views are loaded, so that they come up with its
        // texts from the start.
        Globalizer::SetSelectedLanguage(language);
        const auto views = LoadObjects("<Object name='Canvas'><Canvas/><CanvasScaler/>"
                                       "<Object template='ui/results/Views'/></Object>");
        Engine::Transform& stats = *views->Transform().Find("*/ViewGameResultStatScreen");
        stats.Owner().GetComponent<ViewGameResultStats>()->Populate(*player, {}, &best, *badges);
        // The layout needs a frame to place the word and the badge before they are measured.
        Step();

        const Engine::Transform& word = *stats.Find("*/ResultcardRating/PersonalBestTopicText");
        const Engine::RectTransform& wordRect = Engine::RectTransform::Of(word.Owner());
        // With no word there would be no end to measure against, and the comparison below would
        // prove nothing.
        ASSERT_FALSE(wordRect.Owner().GetComponent<Engine::Text>()->String().empty());
        // The end of the word is the left edge of its rectangle plus the preferred width of the
        // text. The right edge of the rectangle would not do, as it can lie well beyond the last
        // letter.
        const float wordEnd = wordRect.LocalRect().Min().x + Engine::Layout::Measure(wordRect, 0).preferred;
        const Engine::Transform& badge = *stats.Find("*/PersonalBestBadgeHolder");
        ASSERT_EQ(badge.ChildCount(), 1);
        const glm::vec2 badgeStart = Engine::RectTransform::Of(badge.Owner()).LocalRect().Min();
        // The badge and the word have different parents, so the left edge of the badge goes
        // through world space into the word's own space, where both x values can be compared.
        EXPECT_GE(word.InverseTransformPoint(badge.TransformPoint({badgeStart, 0})).x, wordEnd);
        // Removed before the next round, so that the views of one language do not pile up beside
        // those of the next.
        Engine::Destroy(views);
    }
}

} // namespace
} // namespace Vornhalt
