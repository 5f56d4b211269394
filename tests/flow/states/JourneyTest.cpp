#include "engine/core/Files.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "flow/states/menu/StateTutorial.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"
#include "support/InputEvents.h"
#include "support/Pictures.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::Key;

/// The whole game from its first scene, played mostly by keys.
class Journey : public Testing::EngineTest {
public:
    template <class State>
    static bool IsIn() {
        return dynamic_cast<State*>(ApplicationRunner::Current()->asm_.CurrentState().get()) != nullptr;
    }

    template <class State>
    bool Reaches(double seconds = 10) {
        const bool isReached = RunUntil(IsIn<State>, seconds);
        RunFor(1);
        Testing::TakePicture(Engine::SimpleName<State>());
        return isReached;
    }

    void Type(Key key) {
        Play(*this, Testing::Press(key));
        Play(*this, Testing::Release(key));
    }

    /// Presses Enter once a second until the state comes.
    template <class State>
    bool ConfirmsInto() {
        for (int presses = 0; presses < 15 && !IsIn<State>(); ++presses) {
            Type(Key::Enter);
            RunUntil(IsIn<State>, 1);
        }
        return Reaches<State>();
    }

    void StartFirstSong() {
        runtime->LoadFirstScene();
        ASSERT_TRUE(Reaches<StateLanguageSelect>());
        ASSERT_TRUE(ConfirmsInto<StateMainMenu>());
        Type(Key::DownArrow);
        ASSERT_TRUE(ConfirmsInto<StateTutorial>());
        for (int page = 0; page < 10 && IsIn<StateTutorial>(); ++page) {
            for (const auto kind : {Engine::FingerEvent::Kind::Down, Engine::FingerEvent::Kind::Up})
                Play(*this, Engine::FingerEvent{1, kind, {640, 20}});
            RunFor(0.5);
        }
        ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());
        ASSERT_TRUE(ConfirmsInto<StateGame>());
    }

    void TearDown() override {
        EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
        EXPECT_EQ(PVBehaviour::LoggedFailureCount(), 0)
            << testing::PrintToString(TakeLog(Engine::Log::Level::Warning));
    }
};

TEST_F(Journey, ANewcomerPlaysASongAndFindsTheScoreAtTheNextStart) {
    host.screen.isTouchScreen = false;
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    for (int round = 0; round < 60; ++round) {
        for (const Key key : {Key::A, Key::S, Key::D, Key::F})
            Type(key);
        RunFor(0.1);
    }
    Testing::TakePicture("Playing");
    ASSERT_TRUE(Reaches<StateGameResult>(160));
    ASSERT_TRUE(ConfirmsInto<StateSelectSongSingleplayer>());
    const std::int64_t score = ApplicationSession::OnlineUserData().accumulatedScore;
    EXPECT_GT(score, 0);
    TearDown();

    Restart();
    runtime->LoadFirstScene();
    ASSERT_TRUE(Reaches<StateMainMenu>());
    EXPECT_EQ(ApplicationSession::OnlineUserData().GetSumOfMaxScoreOfEachLevel(), score);
}

TEST_F(Journey, APausedSongResumesReplaysAndIsQuitForAnother) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    RunFor(8);
    host.Send(Engine::FocusEvent{false});
    host.Send(Engine::FocusEvent{true});
    ASSERT_TRUE(Reaches<StateGamePause>());
    Type(Key::Enter);
    ASSERT_TRUE(Reaches<StateGame>(3.5));

    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    Type(Key::DownArrow);
    Type(Key::Enter);
    ASSERT_TRUE(Reaches<StateGame>(0.5));

    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    Type(Key::UpArrow);
    Type(Key::Enter);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());
    Type(Key::DownArrow);
    Type(Key::DownArrow);
    ASSERT_TRUE(ConfirmsInto<StateGame>());
    RunFor(12);
    Testing::TakePicture("Another");
    EXPECT_TRUE(IsIn<StateGame>());
}

TEST_F(Journey, ASaveThatCannotBeLoadedIsLeftAloneWhenThePlayerStartsAfresh) {
    data.Write("save.dat", "");
    runtime->LoadFirstScene();
    ASSERT_TRUE(Reaches<StateTitleMenu>());
    Type(Key::Escape);
    EXPECT_TRUE(Reaches<StateLanguageSelect>());
    EXPECT_EQ(Engine::ReadFile(data.Path() / "save.dat"), "");
}

} // namespace
} // namespace Vornhalt::Tovrask
