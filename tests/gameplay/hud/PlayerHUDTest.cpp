/*
 * Runs the player's HUD together with a score that reports to it, and checks the multiplier, the
 * judgements, the pause button, the fade to black and what happens once the HUD is gone. The
 * fixture links the two, starts the game time and shows the HUD before each test. Tests then act
 * through the score, the HUD or touch events and read the result from named parts of the canvas or
 * from a rendered picture.
 */
#include "gameplay/hud/PlayerHUD.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/time/GameTime.h"
#include "gameplay/hud/HUDModule.h"
#include "gameplay/hud/widgets/HUDCounter.h"
#include "gameplay/hud/widgets/HUDTimingFeedback.h"
#include "gameplay/scoring/PlayerScore.h"
#include "support/AudioTest.h"
#include "support/InputEvents.h"
#include "support/Pictures.h"
#include "ui/widgets/selection/MenuEventSystem.h"

namespace Vornhalt {
namespace {

struct Hud : Testing::AudioTest {
    // The score needs its link to the HUD before the first update, or that update would reach
    // nothing. The wait at the end gives the HUD time to appear.
    Hud() {
        score.playerHUD = hud;
        score.TotalMaxEvents = 10;
        GameTime::Instance().StartGameTime();
        score.UpdateHUD(HUDComponentFlag::All);
        hud->ShowHud(false);
        RunFor(0.6);
    }

    template <class T>
    T& Part(const std::string& name) {
        return *hud->Transform().FindDescendant(name)->Owner().GetComponent<T>();
    }

    /// Empty while it is hidden.
    std::string ShownMultiplier() {
        // The display follows a change with a delay, so the text is read only after a moment.
        RunFor(0.2);
        const Engine::Text& text = Part<Engine::Text>("Multiplier");
        return text.IsActiveAndEnabled() ? text.String() : "";
    }

    // A tap needs both events at the same place with the same finger: pressing alone is no click.
    void TapPause() {
        const glm::vec2 position = Part<Engine::Transform>("Pause").Position();
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Down, position});
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Up, position});
    }

    Ref<PlayerHUD> hud =
        LoadObjects(R"(<Object template="hud/PlayerCanvas"/>)")->GetComponentInChildren<PlayerHUD>();
    PlayerScore score;
};

TEST_F(Hud, ShowsTheMultiplierAboveOneAndNeverAStaleOne) {
    EXPECT_EQ(PVBehaviour::LoggedFailureCount(), 0);
    EXPECT_EQ(ShownMultiplier(), "");
    // No update is asked for here: a change of tier must reach the HUD by itself. The boost below
    // is set as a plain field, so there the update is called by hand.
    score.ScoreTier.LevelUpToLevel3();
    EXPECT_EQ(ShownMultiplier(), "×3");
    score.Reset(true);
    EXPECT_EQ(ShownMultiplier(), "");
    EXPECT_FALSE(hud->MultiplierBG->IsEnabled());

    score.boostIsActive = true;
    score.UpdateHUD(HUDComponentFlag::Chain);
    // The tier alone gives 1, which shows nothing. The boost doubles it to 2.
    EXPECT_EQ(ShownMultiplier(), "×2");
    EXPECT_TRUE(hud->MultiplierBG->IsEnabled());
    EXPECT_EQ(Part<Engine::Text>("Multiplier").color, hud->MultiplierColorBoosted);
}

TEST_F(Hud, AJudgementLastsItsGameTimeUnlessTheHudIsHidden) {
    const auto& lane = Part<HUDTimingFeedback>("Lane2");
    // Lanes -1 and 4 have no display and must be passed over without harm. The last call is the
    // one that is observed.
    hud->DisplayMessage("GREAT", nullptr, -1, false);
    hud->DisplayMessage("GREAT", nullptr, 4, false);
    hud->DisplayMessage("GREAT", nullptr, 2, false);
    // The judgement has used 1.1 seconds when the pause begins. The paused second does not count,
    // and it is gone at 1.3 seconds of game time.
    RunFor(1.1);
    GameTime::Instance().Pause();
    RunFor(1);
    EXPECT_TRUE(lane.IsVisible());
    GameTime::Instance().Resume();
    RunFor(0.2);
    EXPECT_FALSE(lane.IsVisible());

    hud->DisplayMessage("MISS", nullptr, 2, true);
    hud->HideHud(false);
    Step();
    EXPECT_FALSE(lane.IsVisible());
}

TEST_F(Hud, ThePauseButtonWorksDuringASongWhileItIsShown) {
    LoadObjects("<Object><MenuEventSystem/></Object>");
    LoadModule<Modules::HUDModules::HUDModule>();
    MenuEventSystem::IsInGameState() = [] { return true; };
    TapPause();
    // Reads the flag and clears it in one go, so that the second tap is judged from a clean state.
    EXPECT_TRUE(std::exchange(hud->shouldPauseGame, false));

    hud->OnEndAnimation();
    RunFor(0.4);
    TapPause();
    EXPECT_FALSE(hud->shouldPauseGame);
}

TEST_F(Hud, FadesTheScreenToBlackUntilItIsReset) {
    LoadObjects(R"(<Object><Camera clearFlags="Color" backgroundColor="#fff"/></Object>)");
    const auto middle = [] { return Testing::TakePicture().At(640, 360); };
    hud->FadeToBlack(0, 0.1f, 3);
    Step(10);
    // The second fade replaces the first, which had already turned the screen black. At 60 steps a
    // second it is still white at 0.9 seconds and grey at 1.5, halfway through a fade that begins
    // after one second. It then stays black until the reset.
    hud->FadeToBlack(1, 1, 3);
    Step(54);
    EXPECT_THAT(middle(), Testing::LooksLike(Color::white));
    Step(36);
    EXPECT_THAT(middle(), Testing::LooksLike(Color::gray));
    RunFor(5);
    EXPECT_THAT(middle(), Testing::LooksLike(Color::black));
    hud->ResetHud();
    Step();
    EXPECT_THAT(middle(), Testing::LooksLike(Color::white));
}

TEST_F(Hud, IsOutlivedByTheScore) {
    const Ref<Engine::SceneObject> canvas = hud->Transform().Root().Owner();
    // Disposed twice, as the second call must do no harm. The score still holds its reference to
    // the HUD, and the calls at the end must cope with that.
    hud->Dispose();
    hud->Dispose();
    Step();
    EXPECT_FALSE(canvas);
    score.AddScore(12);
    score.Reset(true);
}

} // namespace
} // namespace Vornhalt
