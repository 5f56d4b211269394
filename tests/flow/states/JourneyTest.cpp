/*
 * Plays whole visits to the game as a player would, from the first start through songs, pauses and
 * results to a later start. Most steps are typed keys followed by a bounded wait for the next
 * state, so a step that goes nowhere fails at its own line. The saving tests compare the score
 * held in the profile with the one found after a restart, and put unreadable data or a folder in
 * the place of save.dat to see what the player is told and what survives.
 */
#include "support/Journey.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/math/Random.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "flow/states/menu/StateTutorial.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/FrontViews.h"
#include "ui/views/StatusViews.h"

namespace Vornhalt::Tovrask {
namespace {

using Journey = Testing::Journey;

TEST_F(Journey, ANewcomerPlaysASongAndFindsTheScoreAtTheNextStart) {
    // Set before the game starts, as in the other tests here that play with the lane keys.
    host.screen.isTouchScreen = false;
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    PressTheLaneKeysForAWhile();
    Testing::TakePicture("Playing");
    ASSERT_TRUE(Reaches<StateGameResult>(160));
    ASSERT_TRUE(ConfirmsInto<StateSelectSongSingleplayer>());
    const std::int64_t score = ApplicationSession::OnlineUserData().accumulatedScore;
    // A score of zero would also be found by a start that had lost the save, so the comparison
    // below needs a greater one.
    EXPECT_GT(score, 0);
    ExpectTheScoreAtTheNextStart(score);
}

// The results are saved on the way to the next screen; a game closed before it, by the window or a signal,
// saves them on the way out.
TEST_F(Journey, AScoreOnTheResultsIsKeptWhenTheGameIsClosedThere) {
    host.screen.isTouchScreen = false;
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    PressTheLaneKeysForAWhile();
    ASSERT_TRUE(Reaches<StateGameResult>(160));
    const int score = ApplicationSession::OnlineUserData().GetSumOfMaxScoreOfEachLevel();
    EXPECT_GT(score, 0);
    // The results are not confirmed first, so the usual save on the way to the next screen has not
    // happened when the game is told to quit.
    Play(*this, Engine::QuitEvent{});
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_FALSE(ApplicationSession::OnlineUserData().HasUnsavedChanges());
    ExpectTheScoreAtTheNextStart(score);
}

TEST_F(Journey, APausedSongResumesReplaysAndIsQuitForAnother) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    RunFor(8);
    // Focus comes back at once, yet the song has to stay paused until the player resumes it.
    host.Send(Engine::FocusEvent{false});
    host.Send(Engine::FocusEvent{true});
    ASSERT_TRUE(Reaches<StateGamePause>());
    Type(Key::Enter);
    // Resuming counts down for three seconds, so the wait allows slightly more.
    ASSERT_TRUE(Reaches<StateGame>(3.5));

    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    Type(Key::DownArrow);
    Type(Key::Enter);
    // Replay has no countdown. A limit of 0.5 s also tells it from a resume, which could not reach
    // the song so soon.
    ASSERT_TRUE(Reaches<StateGame>(0.5));

    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    // One step up from where the menu opens reaches the entry that quits to the song list.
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

TEST_F(Journey, APauseLeavesTheSongListFreeToGoBackAfterTheResults) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    RunFor(8);
    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    Type(Key::Enter);
    ASSERT_TRUE(Reaches<StateGameResult>(160));
    ASSERT_TRUE(ConfirmsInto<StateSelectSongSingleplayer>());
    // Each Escape gets a second to take effect, and the loop stops on arrival so that no further
    // Escape is typed into the main menu.
    for (int presses = 0; presses < 3 && !IsIn<StateMainMenu>(); ++presses) {
        Type(Key::Escape);
        RunUntil(IsIn<StateMainMenu>, 1);
    }
    EXPECT_TRUE(IsIn<StateMainMenu>());
}

// A save that cannot be read, noise or a real one cut short, of any length, is told before anything else,
// with where it is kept; starting afresh leaves it there.
TEST_F(Journey, ASaveThatCannotBeLoadedIsToldWithWhereItIsKeptAndLeftAlone) {
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    Engine::Random random(3);
    std::string noise(UserData::kSaveDataMaxSize, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random.Bits());
    UserData played;
    played.GetLevelScore("first-light", Difficulty::Easy)->score = 5000;
    // The middle is taken from the last byte that is not zero, because a cut in trailing zeros
    // would lose no data. If that byte is at 400, the first 200 bytes are kept.
    const std::string whole = played.WriteToBuffer();
    const struct {
        std::string bytes;
        std::string keptIn;
    } cases[] = {{noise, "save.dat.unreadable"},
                 {whole.substr(0, whole.find_last_not_of('\0') / 2), "save.dat.unreadable"},
                 {whole.substr(0, 3), "save.dat.unreadable"},
                 {"", "save.dat.unreadable"}};
    for (const auto& [bytes, keptIn] : cases) {
        SCOPED_TRACE(bytes.size());
        // Clears what the case before left, above all its save.dat.unreadable, which could
        // otherwise pass for this one's.
        std::filesystem::remove_all(data.Path());
        data.Write("save.dat", bytes);
        Restart();
        runtime->LoadFirstScene();
        ASSERT_TRUE(Reaches<StateTitleMenu>());
        const Ref<ViewLoadFailed> notice = Engine::FindFirst<ViewLoadFailed>();
        ASSERT_TRUE(notice && notice->Owner().IsActive());
        Testing::TakePicture(fmt::format("LoadFailed-{}", bytes.size()));
        std::vector<std::string> texts;
        for (const Ref<Engine::Text>& text : notice->Owner().GetComponentsInChildren<Engine::Text>())
            texts.push_back(text->String());
        EXPECT_THAT(texts, testing::Contains(testing::HasSubstr((data.Path() / keptIn).string())));
        // The kept file has to match byte for byte, also for the empty save, where it has to exist
        // with nothing in it.
        EXPECT_EQ(Engine::ReadFile(data.Path() / keptIn), bytes);

        Type(Key::Escape);
        EXPECT_TRUE(Reaches<StateLanguageSelect>());
        // Starting afresh leads to the language selection like a first start, but does not yet
        // overwrite the old save.
        EXPECT_EQ(Engine::ReadFile(data.Path() / "save.dat"), bytes);
    }
}

// On a full disk the player goes on without saving: the score stays in the game, also back in the main menu,
// and the next save that can be written keeps it.
TEST_F(Journey, AScoreThePlayerWentOnWithoutSavingStaysUntilALaterSaveWritesIt) {
    host.screen.isTouchScreen = false;
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    PressTheLaneKeysForAWhile();
    ASSERT_TRUE(Reaches<StateGameResult>(160));
    // No file can be written where the save is a folder.
    const std::filesystem::path save = data.Path() / "save.dat";
    const std::filesystem::path aside = data.Path() / "aside";
    // The journey so far must already have written a save, or there would be nothing to move
    // aside.
    ASSERT_TRUE(std::filesystem::exists(save));
    // The file has to move first, since a folder cannot be created under a name that is taken. The
    // copy set aside is older than the save that fails below.
    std::filesystem::rename(save, aside);
    std::filesystem::create_directory(save);
    const auto isSaveFailedShown = [] {
        const Ref<ViewSaveFailed> notice = Engine::FindFirst<ViewSaveFailed>();
        return notice && notice->Owner().IsActive();
    };
    // Stops as soon as the notice shows, because another Enter would answer it by trying the save
    // again.
    for (int presses = 0; presses < 15 && !isSaveFailedShown(); ++presses) {
        Type(Key::Enter);
        RunUntil(isSaveFailedShown, 1);
    }
    ASSERT_TRUE(isSaveFailedShown());
    // The notice says what is in the way, and no word of the storage.
    std::vector<std::string> texts;
    for (const Ref<Engine::Text>& text :
         Engine::FindFirst<ViewSaveFailed>()->Owner().GetComponentsInChildren<Engine::Text>())
        texts.push_back(text->String());
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(save.string() + " is a link, a folder")));
    EXPECT_THAT(texts, testing::Each(testing::Not(testing::HasSubstr("storage"))));
    UserData& profile = ApplicationSession::OnlineUserData();
    const int score = profile.GetSumOfMaxScoreOfEachLevel();
    EXPECT_GT(score, 0);
    // Escape goes on without saving, where Enter would try again.
    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());

    // There is room again, and the old file is back.
    std::filesystem::remove(save);
    std::filesystem::rename(aside, save);
    for (int presses = 0; presses < 3 && !IsIn<StateMainMenu>(); ++presses) {
        Type(Key::Escape);
        RunUntil(IsIn<StateMainMenu>, 1);
    }
    ASSERT_TRUE(Reaches<StateMainMenu>());
    // The way back to the main menu must not reload the profile from the older file, which would
    // drop the score.
    EXPECT_EQ(profile.GetSumOfMaxScoreOfEachLevel(), score);

    // Some later change, and the main menu saves it with the score.
    profile.SetDifficulty(profile.Difficulty() == Difficulty::Hard ? Difficulty::Easy : Difficulty::Hard);
    RunFor(2);
    // The difficulty always changes, Hard to Easy and the others to Hard, so there is something to
    // save. Once that is written, the restart below must find the score too.
    EXPECT_FALSE(profile.HasUnsavedChanges());
    ExpectTheScoreAtTheNextStart(score);
}

TEST_F(Journey, TheMainMenuAsksBeforeQuittingOverItsViewAndLeadsToMultiplayer) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    // Kept as a typed pointer to call the menu's choices directly. The same state is used again
    // after the declined quit.
    const auto mainMenu =
        std::dynamic_pointer_cast<StateMainMenu>(ApplicationRunner::Current()->asm_.CurrentState());
    const Engine::SceneObject& startView =
        MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>()->viewStartMenu->Owner();

    mainMenu->SelectQuit();
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    // The question is laid over the start view, which stays active; going to multiplayer below
    // does hide it.
    EXPECT_TRUE(startView.IsActive());
    // No is offered first.
    Type(Key::Enter);
    ASSERT_TRUE(Reaches<StateMainMenu>());
    EXPECT_FALSE(Engine::Application::IsQuitting());

    mainMenu->SelectMultiplayer();
    ASSERT_TRUE(Reaches<StateSelectSongMultiplayer>());
    EXPECT_FALSE(startView.IsActive());
    EXPECT_FALSE(GameSession::Current()->isSingleplayer);
}

} // namespace
} // namespace Vornhalt::Tovrask
