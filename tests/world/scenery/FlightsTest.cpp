/*
 * Plays whole levels through the real application states and takes pictures on the way. Start goes
 * from the first scene through the menu into a game, Moments lists the song times worth a picture,
 * and RunTo advances to them one after another. FlyWholeLevel joins these steps and finally
 * expects an empty error log. A disabled test uses the same route to print what frames cost.
 */
#include "audio/song/MusicHandler.h"
#include "engine/host/Application.h"
#include "engine/render/draw/Graphics.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/PlayerSetting.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/StateMainMenu.h"
#include "framework/application/ApplicationRunner.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Player.h"
#include "support/EngineTest.h"
#include "support/FrameCost.h"
#include "support/InputEvents.h"
#include "support/Pictures.h"
#include "world/level/LevelSceneRoot.h"
#include "world/track/LevelManager.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Tovrask {
namespace {

/// A whole level of the game, flown by the autoplayer from the fly-in to the end shot, on a screen of some
/// shape.
class Flights : public Testing::EngineTest {
public:
    template <class State>
    static State* In() {
        // Gives null when the current state is of another type, so it serves both as a question
        // and as access. Ask again after running frames, since the state may have changed.
        return dynamic_cast<State*>(ApplicationRunner::Current()->asm_.CurrentState().get());
    }

    /// Starts the level for that many players, all played by the autoplayer.
    void Start(const std::string& levelId, int playerCount) {
        host.screen.isTouchScreen = true;
        runtime->LoadFirstScene();
        // The number of screens before the menu need not be known: Enter is pressed up to 15
        // times, with up to a second after each press for the menu to come.
        for (int presses = 0; presses < 15 && !In<StateMainMenu>(); ++presses) {
            Play(*this, Testing::Press(Engine::Key::Enter));
            Play(*this, Testing::Release(Engine::Key::Enter));
            RunUntil([] { return In<StateMainMenu>() != nullptr; }, 1);
        }
        // A failed assertion only leaves this function, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(In<StateMainMenu>());
        const std::shared_ptr<GameSession> session = GameSession::Create();
        session->levelDefinition = Engine::Assets::Load<LevelDefinition>("levels/" + levelId);
        session->isSingleplayer = playerCount == 1;
        for (int index = 0; index < playerCount; ++index) {
            const std::shared_ptr<PlayerSetting> player = session->Join();
            player->SetDifficulty(Difficulty::Hard);
            player->input.isControlledByAutoplayer = true;
        }
        ApplicationRunner::Current()->asm_.ChangeState(LevelSceneRoot::StartStateHook()(session));
        // The game can be the current state before it has players, so both are waited for. The
        // autopilots belong to the players and can only be switched on after that.
        ASSERT_TRUE(RunUntil([] { return In<StateGame>() && !In<StateGame>()->Players().empty(); }, 20));
        for (const Ref<Player>& player : In<StateGame>()->Players())
            player->autoPilot->isEnabled = true;
    }

    // Needs a running game with at least one player, as does SongTime.
    Player& First() const { return *In<StateGame>()->Players().front(); }
    double SongTime() const { return First().musicHandler->PlaybackTime(); }

    /// Runs on to that song time, or to the end of the song.
    void RunTo(double songTime) {
        // The state is checked first, because the song time cannot be asked for once the game is
        // over. The limit is the time still to go plus 20 s, so a song that stands still cannot
        // hold up the test.
        RunUntil([&] { return !In<StateGame>() || SongTime() >= songTime; }, songTime - SongTime() + 20);
    }

    /// The song times worth a look: each zone change half done, the first seam, each free flight, and the
    /// end.
    static std::vector<std::pair<double, std::string>> Moments(const LevelDefinition& level, double seam) {
        std::vector<std::pair<double, std::string>> moments = {{seam, "seam"}};
        // Starts at 1, since nothing changes into the first zone. A change that starts at 30 s and
        // lasts 5 s is pictured at 33 s.
        for (std::size_t index = 1; index < level.timeZones.size(); ++index) {
            const LevelTimeZone& zone = level.timeZones[index];
            moments.emplace_back(zone.StartTime + zone.transitionDuration * 0.6,
                                 fmt::format("zone{}", index));
        }
        int flight = 0;
        for (const auto& section : level.Modes->ModesInTime)
            if (section->mode.modeType == ModeType::Freefly)
                moments.emplace_back(section->StartAtTime() + 3, fmt::format("flight{}", flight++));
        moments.emplace_back(level.Modes->EndTime - 2, "last");
        // Sorted by time because RunTo can only go forward.
        std::ranges::sort(moments);
        return moments;
    }

    void FlyWholeLevel(const std::string& levelId, int playerCount, glm::ivec2 screen,
                       const std::string& shape) {
        host.screen.size = screen;
        ASSERT_NO_FATAL_FAILURE(Start(levelId, playerCount));
        const std::string name = levelId + "-" + shape;
        RunFor(1.5);
        Testing::TakePicture(name + "-00-flyin");
        const LevelDefinition& level = *GameSession::Current()->levelDefinition;
        const auto& chunks = First().walker->levelManager->GetChunkInstances();
        // The length before the second chunk divided by the speed gives the time of the seam: 600
        // at a speed of 20 is 30 s. The lower bound of 1 keeps a standing walker from dividing by
        // zero.
        const double seam = chunks[1]->InheritedLength() / std::max(First().walker->walkerSpeed, 1.0f);
        // Numbers from 01 lie between the fly-in's 00 and the end's 99, so the pictures sort in
        // the order of the flight.
        int index = 1;
        for (const auto& [time, what] : Moments(level, seam)) {
            RunTo(time);
            ASSERT_TRUE(In<StateGame>()) << what;
            Testing::TakePicture(fmt::format("{}-{:02}-{}", name, index++, what));
        }
        // The last moment is 2 s before the end, so this lands half a second after it.
        RunFor(2.5);
        Testing::TakePicture(name + "-99-end");
        EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
    }
};

// Adds the level's name as a parameter. Tests on Flights itself run once, for a level they name.
class EachWorld : public Flights, public testing::WithParamInterface<const char*> {};

TEST_P(EachWorld, IsFlownFromTheFlyInToTheEndShotInLandscapeAndPortrait) {
    FlyWholeLevel(GetParam(), 1, {1280, 720}, "landscape");
    // The second flight begins with a restarted engine, from the first scene again.
    Restart();
    FlyWholeLevel(GetParam(), 1, {720, 1280}, "portrait");
}

TEST_F(Flights, TwoPlayersShareTheScreen) {
    FlyWholeLevel("undertow", 2, {1280, 720}, "split");
}

// A measurement, for --gtest_also_run_disabled_tests: a world's frames at the lowest quality.
TEST_P(EachWorld, DISABLED_PrintsTheCostOfItsFramesAtTheLowestQuality) {
    ASSERT_NO_FATAL_FAILURE(Start(GetParam(), 1));
    Engine::Quality::Select(0);
    Testing::WriteReferencePass(content);
    const LevelDefinition& level = *GameSession::Current()->levelDefinition;
    // The seam is not worked out here; a fixed 12 s takes its place.
    for (const auto& [time, what] : Moments(level, 12)) {
        RunTo(time);
        // A measurement just stops when the game ends early, where the flights above would fail.
        if (!In<StateGame>())
            break;
        // Only the drawing is timed, not the update of the frame.
        const Testing::FrameCost cost = Testing::MeasureFrame([&] { runtime->Draw(); });
        fmt::print(
            "{} {:>8} at {:5.1f} s: {:5.1f} ms, {:4.1f} passes of {:.2f} ms, {} draw calls, {} triangles\n",
            GetParam(), what, time, cost.milliseconds, cost.Passes(), cost.passMilliseconds, cost.drawCalls,
            cost.triangles);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EachWorld,
                         testing::Values("first-light", "night-market", "undertow", "zenith", "iron-bloom"));

} // namespace
} // namespace Vornhalt::Tovrask
