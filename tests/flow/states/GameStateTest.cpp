#include "audio/song/MusicHandler.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/LevelSceneDefinition.h"
#include "flow/states/StateSave.h"
#include "flow/states/game/StateGameEnd.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/BackgroundExecution.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/achievements/AchievementTracker.h"
#include "services/profile/UserData.h"
#include "services/progression/Progression.h"
#include "support/FullDisk.h"
#include "support/Journey.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/StatusViews.h"
#include "ui/views/ViewGamePause.h"

#include <fstream>

namespace Vornhalt::Tovrask {
namespace {

using Modules::ProgressionModules::Progression;

class GameFlow : public Testing::Journey {
public:
    StateGame& Game() const {
        return dynamic_cast<StateGame&>(*ApplicationRunner::Current()->asm_.CurrentState());
    }

    /// From the song selection, Enter once a second until the song's state begins, and not a frame later.
    bool EntersTheSong() {
        for (int presses = 0; presses < 15; ++presses) {
            Type(Key::Enter);
            for (int frame = 0; frame < 60; ++frame) {
                if (IsIn<StateGame>())
                    return true;
                Step();
            }
        }
        return false;
    }

    void LoseFocus() {
        host.Send(Engine::FocusEvent{false});
        host.Send(Engine::FocusEvent{true});
    }

    static MenuSceneRoot& Menu() { return *MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>(); }

    /// A finger on the middle of a part of a menu view, in two updates.
    void TapOn(View& view, std::string_view part) {
        const Engine::Transform& target = *view.Transform().Find(part);
        const glm::vec2 middle = Engine::RectTransform::Of(target.Owner()).LocalRect().Center();
        const glm::vec2 pixel = Menu().menuCamera->WorldToScreenPoint(target.TransformPoint({middle, 0}));
        for (const auto kind : {Engine::FingerEvent::Kind::Down, Engine::FingerEvent::Kind::Up})
            Play(*this, Engine::FingerEvent{1, kind, pixel});
    }
};

TEST_F(GameFlow, ASongThatLostFocusAtAnyMomentOfItsStartPlaysOnOnceResumed) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    // Before the set-up, during the loading, during the reveal, and once the song plays; the later starts
    // need no loading state, since everything is loaded already.
    for (const double delay : {0.0, 0.05, 0.4, 1.5, 3.0, 6.0}) {
        if (!IsIn<StateGame>()) {
            ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());
            ASSERT_TRUE(EntersTheSong()) << delay;
        }
        RunFor(delay);
        LoseFocus();
        ASSERT_TRUE(Reaches<StateGamePause>()) << delay;
        Type(Key::Enter);
        ASSERT_TRUE(Reaches<StateGame>(4)) << delay;
        RunFor(6);
        const Ref<MusicHandler> song = Game().Players().at(0)->musicHandler;
        EXPECT_TRUE(song->IsMusicPlaying()) << delay;
        EXPECT_GT(song->PlaybackTime(), 2) << delay;

        Type(Key::Escape);
        ASSERT_TRUE(Reaches<StateGamePause>()) << delay;
        Type(Key::UpArrow);
        Type(Key::Enter);
    }
}

// Sent to the background, the song pauses and the update goes on: a tap on the pause button or the pause key
// in that update is taken, not left to pause the song again as soon as it is resumed, and opens no second
// pause.
TEST_F(GameFlow, ASongSentToTheBackgroundPausesOnceAlsoWithThePauseAskedFor) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    const std::function<void(StateGame&)> asks[] = {
        [](StateGame& game) { game.Players().at(0)->playerHUD->TogglePause(); },
        [this](StateGame&) { host.Send(Testing::Press(Key::Escape)); },
    };
    for (const auto& ask : asks) {
        RunFor(3);
        ASSERT_TRUE(IsIn<StateGame>());
        int pauses = 0;
        Game().OnHold = [&pauses](bool isHeld) { pauses += isHeld; };
        Engine::Global<BackgroundExecution>().isFakingInBackground = true;
        ask(Game());
        Step();
        ASSERT_TRUE(IsIn<StateGamePause>());
        EXPECT_EQ(pauses, 1);
        host.Send(Testing::Release(Key::Escape));
        Step();

        Engine::Global<BackgroundExecution>().isFakingInBackground = false;
        Type(Key::Enter);
        ASSERT_TRUE(Reaches<StateGame>(4));
        RunFor(1);
        EXPECT_TRUE(IsIn<StateGame>());
        EXPECT_EQ(pauses, 1);
        Game().OnHold = nullptr;
    }
}

TEST_F(GameFlow, TheResumeCountdownShowsADigitUntilTheTimeLeftFallsBelowIt) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    RunFor(3);
    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    RunFor(1);
    const Engine::Text& title = *Menu()
                                     .viewGamePause->Transform()
                                     .Find("Holder")
                                     ->Child(0)
                                     .Child(0)
                                     .Owner()
                                     .GetComponent<Engine::Text>();

    // A 64th of a second is exact, so the time left lands on each whole second. The update that takes the
    // press counts down too.
    constexpr int updatesPerSecond = 64;
    host.Send(Testing::Press(Key::Enter));
    for (int update = 1; update < 3 * updatesPerSecond; ++update) {
        Step(1, 1.0 / updatesPerSecond);
        if (update == 1)
            host.Send(Testing::Release(Key::Enter));
        ASSERT_TRUE(IsIn<StateGamePause>()) << update;
        const double left = 3 - static_cast<double>(update) / updatesPerSecond;
        const std::string digit = left >= 2 ? "3" : left >= 1 ? "2" : "1";
        ASSERT_EQ(title.String(), digit) << left << " s left";
    }
    Step(1, 1.0 / updatesPerSecond);
    EXPECT_TRUE(IsIn<StateGame>());
}

TEST_F(GameFlow, LosingFocusAsTheSongEndsAndOnTheResultsLosesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    ASSERT_TRUE(RunUntil(IsIn<StateGameEnd>, 160));
    LoseFocus();
    ASSERT_TRUE(RunUntil(IsIn<StateGameResult>, 10));
    for (const double delay : {0.0, 0.5, 3.0}) {
        RunFor(delay);
        LoseFocus();
        RunFor(0.5);
        EXPECT_TRUE(IsIn<StateGameResult>()) << delay;
    }
    ASSERT_TRUE(ConfirmsInto<StateSelectSongSingleplayer>());
    EXPECT_TRUE(ApplicationSession::OnlineUserData().LevelHasScore("first-light", Difficulty::Easy));
    EXPECT_FALSE(ApplicationSession::OnlineUserData().isDirty);
}

TEST_F(GameFlow, AResultLeftAtOnceStillCountsItsAchievementsAndIgnoresTheClickAfterReplay) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    ASSERT_TRUE(RunUntil(IsIn<StateGameResult>, 160));
    auto& results = dynamic_cast<StateGameResult&>(*ApplicationRunner::Current()->asm_.CurrentState());
    Step();
    // Before the results have finished coming in.
    results.OnClickedWithMouse("Replay");
    RunFor(0.1);
    results.OnClickedWithMouse("Continue");
    EXPECT_TRUE(ApplicationSession::OnlineUserData().GetHasAwardedAchievement(
        static_cast<int>(AchievementTracker::Identifiers::PlaySingleplayer)));
    ASSERT_TRUE(Reaches<StateGame>());
    RunFor(6);
    EXPECT_TRUE(Game().Players().at(0)->musicHandler->IsMusicPlaying());
}

TEST_F(GameFlow, AResultKeepsTheGreaterProgressAndAddsEveryPlaysScore) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    ASSERT_TRUE(RunUntil(IsIn<StateGameEnd>, 160));
    // Every note of the song counted as caught, before the results score it.
    PlayerScore& played = GameSession::Current()->FirstPlayer()->playerGameSession->PlayerScore;
    played.TotalGoodEvents = played.TotalPassedEvents;
    played.ScorePoints = 1234;
    ASSERT_TRUE(RunUntil(IsIn<StateGameResult>, 10));
    auto& results = dynamic_cast<StateGameResult&>(*ApplicationRunner::Current()->asm_.CurrentState());
    UserData& profile = ApplicationSession::OnlineUserData();
    const PlayerSetting& player = *GameSession::Current()->FirstPlayer();
    const LevelDefinition& level = *GameSession::Current()->levelDefinition;
    const int world = level.sceneDefinition->worldIndex;
    const auto progress = [&] {
        return Progression::GetLevelProgress(world, level.levelId, profile.worldProgression);
    };
    const std::int64_t score = 1234;
    ASSERT_EQ(profile.GetAccumulatedScore(), score);
    EXPECT_EQ(progress(), 100);

    // The same play again earns nothing new, yet its score still counts; once the progress is gone, the
    // play completes the level for the first time, on a campaign level or another.
    const struct {
        bool isProgressKept, isCampaign, isFirstCompletion;
    } cases[] = {{true, true, false}, {false, true, true}, {false, false, true}};
    std::int64_t total = score;
    for (const auto& [isProgressKept, isCampaign, isFirstCompletion] : cases) {
        SCOPED_TRACE(testing::Message() << isProgressKept << isCampaign);
        if (!isProgressKept)
            Progression::SetLevelProgress(0, world, level.levelId, profile.worldProgression);
        profile.isDirty = false;
        bool firstCompletion = !isFirstCompletion;
        results.ProgressPlayer(player, isCampaign, firstCompletion);
        total += score;
        EXPECT_EQ(firstCompletion, isFirstCompletion);
        EXPECT_EQ(progress(), 100);
        EXPECT_EQ(profile.GetAccumulatedScore(), total);
        EXPECT_TRUE(profile.isDirty);
    }
}

TEST_F(GameFlow, AFailedSaveAfterASongIsTriedAgainAndKeepsTheScore) {
    host.screen.isTouchScreen = false;
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    PressTheLaneKeysForAWhile();
    ASSERT_TRUE(RunUntil(IsIn<StateGameResult>, 160));
    RunFor(3);
    // Every write fails on a full disk.
    std::optional<Testing::FullDisk> full(std::in_place);
    const auto failureShows = [] {
        return MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>()->viewSaveFailed->Owner().IsActive();
    };
    for (int presses = 0; presses < 10 && !failureShows(); ++presses) {
        Type(Key::Enter);
        RunFor(1);
    }
    ASSERT_TRUE(failureShows());
    EXPECT_TRUE(IsIn<StateSave>());
    TapOn(*Menu().viewSaveFailed, "Body/Ok");
    RunFor(1);
    EXPECT_TRUE(failureShows()) << "tried again by a tap, and failed again";
    EXPECT_TRUE(IsIn<StateSave>());
    TakeLog(Engine::Log::Level::Warning);

    full.reset();
    Type(Key::Enter);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());
    EXPECT_FALSE(failureShows());
    const std::int64_t score = ApplicationSession::OnlineUserData().GetSumOfMaxScoreOfEachLevel();
    EXPECT_GT(score, 0);
    ExpectTheScoreAtTheNextStart(score);
}

TEST_F(GameFlow, AnUnreadableSaveIsStartedAfreshByATapOnThatAnswer) {
    std::ofstream(data.Path() / "save.dat").close();
    runtime->LoadFirstScene();
    const auto failureShows = [] {
        return MenuModule::Loaded() && Menu().viewLoadFailed->Owner().IsActive();
    };
    ASSERT_TRUE(RunUntil(failureShows, 30));
    RunFor(1);
    TapOn(*Menu().viewLoadFailed, "Body/Paragraph");
    RunFor(1);
    EXPECT_TRUE(RunUntil(failureShows, 5)) << "a tap beside the answers tries again";
    RunFor(1);
    TapOn(*Menu().viewLoadFailed, "Body/Cancel");
    EXPECT_TRUE(RunUntil([&] { return !IsIn<StateTitleMenu>(); }, 5));
    EXPECT_TRUE(ApplicationSession::OnlineUserData().LoadWasSuccessful);
    TakeLog(Engine::Log::Level::Warning);
}

TEST_F(GameFlow, AChosenDifficultyIsSavedOnTheWayBackToTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    UserData& profile = ApplicationSession::OnlineUserData();
    const Difficulty first = profile.Difficulty();
    ASSERT_NO_FATAL_FAILURE(EnterSongSelectionFromMainMenu());
    // A first Enter shows where the keys are, a second picks the song, and only then does the difficulty
    // change.
    Type(Key::Enter);
    RunFor(0.5);
    Type(Key::Enter);
    RunFor(0.5);
    Type(Key::RightArrow);
    RunFor(0.5);
    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateMainMenu>());
    const Difficulty chosen = profile.Difficulty();
    EXPECT_NE(chosen, first);
    TearDown();

    Restart();
    runtime->LoadFirstScene();
    ASSERT_TRUE(Reaches<StateMainMenu>());
    EXPECT_EQ(ApplicationSession::OnlineUserData().Difficulty(), chosen);
}

// A level whose scene cannot be loaded leaves for the songs, with the broken file in the log, instead of a
// screen that stays black.
TEST_F(GameFlow, ASongWhoseSceneIsBrokenGoesBackToTheSongs) {
    WriteContent("scenes/World0.xml", "<Scene>\n<Object <</Scene>");
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    EXPECT_TRUE(Reaches<StateSelectSongSingleplayer>());
    EXPECT_THAT(TakeLog(Engine::Log::Level::Exception),
                testing::Contains(testing::StartsWith("scenes/World0.xml:2: ")));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                testing::Contains(testing::HasSubstr("cannot be played without its scene World0")));
}

} // namespace
} // namespace Vornhalt::Tovrask
