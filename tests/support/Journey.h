#pragma once

#include "engine/core/TypeName.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTutorial.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "framework/validation/PVBehaviour.h"
#include "services/profile/UserData.h"
#include "support/InputEvents.h"
#include "support/Pictures.h"

namespace Testing {

/// The whole game from its first scene, played mostly by keys.
class Journey : public EngineTest {
public:
    using Key = Engine::Key;

    template <class State>
    static bool IsIn() {
        return dynamic_cast<State*>(Vornhalt::ApplicationRunner::Current()->asm_.CurrentState().get()) !=
               nullptr;
    }

    template <class State>
    bool Reaches(double seconds = 10) {
        const bool isReached = RunUntil(IsIn<State>, seconds);
        RunFor(1);
        TakePicture(Engine::SimpleName<State>());
        return isReached;
    }

    void Type(Key key) {
        Play(*this, Press(key));
        Play(*this, Release(key));
    }

    /// Six seconds of every lane's key ten times a second, as a player by keys who hits some of the notes.
    void PressTheLaneKeysForAWhile() {
        for (int round = 0; round < 60; ++round) {
            for (const Key key : {Key::A, Key::S, Key::D, Key::F})
                Type(key);
            RunFor(0.1);
        }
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

    /// Through the first start's language list.
    void StartAtMainMenu() {
        runtime->LoadFirstScene();
        ASSERT_TRUE(Reaches<Vornhalt::Tovrask::StateLanguageSelect>());
        ASSERT_TRUE(ConfirmsInto<Vornhalt::Tovrask::StateMainMenu>());
    }

    void StartFirstSong() {
        ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
        ASSERT_NO_FATAL_FAILURE(StartFirstSongFromMainMenu());
    }

    /// Single player, through the tutorial of the first start, which a finger pages.
    void EnterSongSelectionFromMainMenu() {
        Type(Key::DownArrow);
        ASSERT_TRUE(ConfirmsInto<Vornhalt::Tovrask::StateTutorial>());
        for (int page = 0; page < 10 && IsIn<Vornhalt::Tovrask::StateTutorial>(); ++page) {
            for (const auto kind : {Engine::FingerEvent::Kind::Down, Engine::FingerEvent::Kind::Up})
                Play(*this, Engine::FingerEvent{1, kind, {640, 20}});
            RunFor(0.5);
        }
        ASSERT_TRUE(Reaches<Vornhalt::Tovrask::StateSelectSongSingleplayer>());
    }

    void StartFirstSongFromMainMenu() {
        ASSERT_NO_FATAL_FAILURE(EnterSongSelectionFromMainMenu());
        ASSERT_TRUE(ConfirmsInto<Vornhalt::Tovrask::StateGame>());
    }

    /// Both orientations; the test's pictures show whether the screen is tidy, and none may show the magenta
    /// of a missing glyph.
    void Photograph(const std::string& name) {
        for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
            host.screen.size = size;
            RunFor(0.1);
            const Engine::Picture picture = TakePicture(fmt::format("{}-{}x{}", name, size.x, size.y));
            EXPECT_EQ(MagentaPixels(picture), 0) << name << " at " << size.x << "x" << size.y;
        }
        host.screen.size = {1280, 720};
        RunFor(0.1);
    }

    /// Checks what this run logged, starts the program again, and expects the main menu to show the best
    /// scores adding up to `score`.
    void ExpectTheScoreAtTheNextStart(std::int64_t score) {
        TearDown();
        Restart();
        runtime->LoadFirstScene();
        ASSERT_TRUE(Reaches<Vornhalt::Tovrask::StateMainMenu>());
        EXPECT_EQ(Vornhalt::ApplicationSession::OnlineUserData().GetSumOfMaxScoreOfEachLevel(), score);
    }

    void TearDown() override {
        EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
        EXPECT_EQ(Vornhalt::PVBehaviour::LoggedFailureCount(), 0)
            << testing::PrintToString(TakeLog(Engine::Log::Level::Warning));
    }

private:
    /// The pixels that end a square of the missing glyph's flat magenta, 4 pixels wide, in the picture. A
    /// glyph is larger than that, and a thin line of a player's magenta is not counted.
    static int MagentaPixels(const Engine::Picture& picture) {
        constexpr int side = 4;
        const auto isMagenta = [&](int x, int y) { return picture.At(x, y) == Vornhalt::Color{1, 0, 1, 1}; };
        int count = 0;
        for (int y = side - 1; y < picture.size.y; ++y)
            for (int x = side - 1; x < picture.size.x; ++x) {
                bool isSquare = true;
                for (int down = 0; down < side && isSquare; ++down)
                    for (int left = 0; left < side && isSquare; ++left)
                        isSquare = isMagenta(x - left, y - down);
                count += isSquare;
            }
        return count;
    }
};

} // namespace Testing
