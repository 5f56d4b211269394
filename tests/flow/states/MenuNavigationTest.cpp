/*
 * Walks the menus from the main menu through song selection, options, calibration, pause, results
 * and tutorial with key and pad events, then checks the current state, the selected object and the
 * texts on screen. A test brings the game to a known screen, sends its presses one at a time
 * through the fixture, and waits for the state a press should open before going on. The fixture
 * holds one pad number that all pushes use, so a pad has to be plugged in and its number stored
 * before the first push.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/options/StateCalibrateLatency.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "flow/states/options/StateOptionsMenu.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "support/Journey.h"
#include "ui/localization/Globalizer.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/results/ViewGameResultStats.h"
#include "ui/results/ViewGameResults.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/views/ViewSongMenu.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/list/UISettingsList.h"
#include "ui/widgets/values/UIInteractableButton.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::PadElement;

/// Every screen walked by keys and by a pad alone, without a finger or the mouse.
class MenuNavigation : public Testing::Journey {
public:
    // Dereferences the loaded module and its scene root without a check, so the menu scene has to
    // be up before a test calls this.
    static MenuSceneRoot& Menu() { return *MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>(); }

    // Gives the object's name, or an empty string when nothing is selected, so a missing selection
    // shows up as a failed comparison and not as a crash.
    static std::string SelectedName() {
        const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
        return selected ? selected->Name() : "";
    }
    // Reads the first text beneath the selected object, which is what the player sees and not the
    // object's name. The selected object must have a text beneath it, since the result is
    // dereferenced at once.
    static std::string SelectedRowTitle() {
        const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
        return selected ? selected->GetComponentInChildren<Engine::Text>()->String() : "";
    }
    /// What the widget of the options' row shows.
    static std::string ValueOf(std::string_view title) {
        // Rows are matched by their first text, the title. A title that is not in the list falls
        // through to the empty string, so a row that has gone makes the caller's comparison fail.
        for (const Ref<Engine::Button>& row : Menu().viewSettingsMenu->list->Buttons())
            if (row->Owner().GetComponentInChildren<Engine::Text>()->String() == title)
                return row->Owner()
                    .GetComponent<SettingsMenuItem>()
                    ->interactableButton->textComponent->String();
        return "";
    }

    /// A press of Enter, Escape or an arrow, or of a pad's button, with a tenth of a second after it.
    void Press(Key key) {
        Type(key);
        RunFor(0.1);
    }
    void Push(PadElement element) {
        // Press and release go in two separate calls, so they fall into different updates and the
        // button is at rest again before the next push of it.
        Play(*this, Engine::PadEvent{pad, element, 1});
        Play(*this, Engine::PadEvent{pad, element, 0});
        RunFor(0.1);
    }

    /// From the main menu to the calibration, with the wireless sound output chosen on the way.
    void OpenCalibration() {
        // One step down from where the main menu starts is the tutorial, and the second reaches
        // the options.
        Press(Key::DownArrow);
        Press(Key::DownArrow);
        ASSERT_TRUE(ConfirmsInto<StateOptionsMenu>());
        // Stepping the sound output to wireless adds the calibration row right beneath it. Without
        // this step the next row down would be the graphics.
        Press(Key::RightArrow);
        Press(Key::DownArrow);
        // A failed assertion returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(SelectedRowTitle(), "Calibrate latency");
        Press(Key::Enter);
        ASSERT_TRUE(Reaches<StateCalibrateLatency>());
    }

    // Tests that use a pad overwrite this with the number that Plug returns.
    int pad = 0;
};

// Makes the same walk twice, first by keys and then by pad: down to the first song, up to the
// options button, into the options and back.
TEST_F(MenuNavigation, TheSongSelectionsOptionsLieAboveTheFirstSongForKeysAndPads) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    ASSERT_NO_FATAL_FAILURE(EnterSongSelectionFromMainMenu());
    Press(Key::DownArrow);
    // The name is remembered rather than spelled out, so the test holds whichever song comes first
    // in the list.
    const std::string firstSong = SelectedName();
    EXPECT_FALSE(firstSong.empty());
    Press(Key::UpArrow);
    EXPECT_EQ(SelectedName(), "Options");
    Photograph("SongSelectionOptionsSelected");
    Press(Key::DownArrow);
    EXPECT_EQ(SelectedName(), firstSong);
    // The selection is on the first song again, so it has to go up once more before Enter can open
    // the options.
    Press(Key::UpArrow);
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    Press(Key::Escape);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());

    pad = host.Pads().Plug();
    RunFor(1);
    // One step down and one up repeat the walk of the keys, so the pad must end on the same
    // button.
    Push(PadElement::DpadDown);
    Push(PadElement::DpadUp);
    EXPECT_EQ(SelectedName(), "Options");
    Push(PadElement::South);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    Push(PadElement::East);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());
    // Back to the main menu, whose options lie below its list.
    Push(PadElement::East);
    ASSERT_TRUE(Reaches<StateMainMenu>());
    Push(PadElement::DpadDown);
    Push(PadElement::DpadDown);
    EXPECT_EQ(SelectedName(), "Options");
}

// The first press on a row picks its song and shows its play button, and the second starts it. The
// difficulty is set to Medium on the first song, so that a leftover Medium would be noticed when
// the second song starts.
TEST_F(MenuNavigation, ASecondSongPressedTwiceStartsAtTheDifficultyOfItsRow) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    ASSERT_NO_FATAL_FAILURE(EnterSongSelectionFromMainMenu());
    // The animator reports its current state as a hash, so the expected state names are hashed for
    // the comparison. The row must have a child at this path, as the result is used unchecked.
    const auto playButton = [](const Engine::SceneObject& row) {
        return row.Transform()
            .Find("Body/Face")
            ->Owner()
            .GetComponent<Engine::Animator>()
            ->CurrentState()
            .nameHash;
    };
    Press(Key::DownArrow);
    // The object itself is kept, not just its name, because its play button is looked at again
    // after the selection has moved on.
    const Ref<Engine::SceneObject> first = RemapInputHelper::GetCurrentSelectedObject();
    Press(Key::Enter);
    EXPECT_EQ(playButton(*first), Engine::NameHash("ShowPlayButton"));
    // The label steps on to another difficulty, which the rows do not follow.
    Press(Key::RightArrow);
    // With a song picked, the right arrow changes the difficulty and leaves the selection on the
    // row.
    EXPECT_EQ(SelectedName(), first->Name());
    EXPECT_EQ(GameSession::Current()->FirstPlayer()->playerGameSession->Difficulty, Difficulty::Medium);

    Press(Key::DownArrow);
    const std::string second = SelectedName();
    // Were the selection still on the first row, the next Enter would start that song and the
    // checks below would mean nothing.
    ASSERT_NE(second, first->Name());
    Press(Key::Enter);
    // Picking the second song has to hide the play button of the first, so that two rows do not
    // offer to start at once.
    EXPECT_EQ(playButton(*first), Engine::NameHash("HidePlayButton"));
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateGame>());
    EXPECT_EQ(GameSession::Current()->levelDefinition->GetNameInList(), second);
    // Easy, although Medium was set before: picking the second song took the difficulty of its own
    // row.
    EXPECT_EQ(GameSession::Current()->FirstPlayer()->playerGameSession->Difficulty, Difficulty::Easy);
}

TEST_F(MenuNavigation, TheCalibrationIsLeftByBackBeforeItCompletes) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    ASSERT_NO_FATAL_FAILURE(OpenCalibration());
    Photograph("Calibration");
    // No tap is made in this second, so the way back to the options has to come from Escape and
    // not from a finished measurement.
    RunFor(1);
    Press(Key::Escape);
    EXPECT_TRUE(Reaches<StateOptionsMenu>(2));
}

// Runs the whole loop from the song to the pause, the options, the language list and back once for
// each way out. A round must end in the running song, because the next one begins by pausing it.
TEST_F(MenuNavigation, TheLanguageListOfTheOptionsOverThePauseIsLeftByKeysAndByAPad) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    RunFor(3);
    pad = host.Pads().Plug();
    // Escape, a pad's cancel, and a pad choosing the language shown.
    const std::function<void()> ways[] = {[this] { Press(Key::Escape); }, [this] { Push(PadElement::East); },
                                          [this] { Push(PadElement::South); }};
    for (int way = 0; way < std::ssize(ways); ++way) {
        Press(Key::Escape);
        ASSERT_TRUE(Reaches<StateGamePause>()) << way;
        Push(PadElement::DpadDown);
        Push(PadElement::DpadDown);
        Push(PadElement::South);
        ASSERT_TRUE(Reaches<StateOptionsMenu>()) << way;
        // Over the pause the rows are sound output, effects volume, music volume, invert flight
        // and language, so four steps from the first reach the language. The options of the main
        // menu have more rows before it.
        for (int row = 0; row < 4; ++row)
            Press(Key::DownArrow);
        ASSERT_EQ(SelectedRowTitle(), "Language");
        Press(Key::Enter);
        ASSERT_TRUE(Reaches<StateLanguageSelect>()) << way;
        // The list is left in the way of this round, and the number of the round goes into the
        // failure messages to tell the three apart.
        ways[way]();
        ASSERT_TRUE(Reaches<StateOptionsMenu>()) << way;
        EXPECT_EQ(SelectedRowTitle(), "Language");
        // This holds for the third way too: the pad confirms the entry already shown, so choosing
        // it changes nothing.
        EXPECT_EQ(Globalizer::SelectedLanguage(), Globalizer::Language::English);
        Press(Key::Escape);
        ASSERT_TRUE(Reaches<StateGamePause>()) << way;
        // From the options row up to resume.
        Push(PadElement::DpadUp);
        Push(PadElement::DpadUp);
        Push(PadElement::South);
        ASSERT_TRUE(Reaches<StateGame>(4)) << way;
        RunFor(1);
    }
}

// Takes a single pad through a song, its results, a second try and the song list, using the
// shortcut buttons as well as the directions.
TEST_F(MenuNavigation, APadAloneWalksThePauseTheResultsAndTheSongList) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    pad = host.Pads().Plug();
    RunFor(3);
    Push(PadElement::Start);
    ASSERT_TRUE(Reaches<StateGamePause>());
    Push(PadElement::East);
    ASSERT_TRUE(Reaches<StateGame>(4));

    // The wait has to be long enough for the song to play out to its end with nobody steering.
    ASSERT_TRUE(Reaches<StateGameResult>(160));
    RunFor(3);
    // This reference is used again after another song has been played and quit, so it counts on
    // the scene root living through both.
    MenuSceneRoot& menu = Menu();
    Push(PadElement::North);
    RunFor(1);
    EXPECT_TRUE(menu.viewGameResultStats->Owner().IsActive());
    Photograph("ResultStatsByPad");
    // Round the pages back to the score.
    for (int page = 0; page < 4 && !menu.viewGameResults->Owner().IsActive(); ++page) {
        Push(PadElement::North);
        RunFor(1);
        Photograph("ResultPage" + std::to_string(page));
    }
    // The loop also ends after four presses that never bring the score back, so this check tells
    // the two endings apart.
    EXPECT_TRUE(menu.viewGameResults->Owner().IsActive());
    Push(PadElement::West);
    ASSERT_TRUE(Reaches<StateGame>());

    RunFor(3);
    Push(PadElement::Start);
    ASSERT_TRUE(Reaches<StateGamePause>());
    // A step up from the first row goes round to the last one, which quits.
    Push(PadElement::DpadUp);
    EXPECT_EQ(SelectedRowTitle(), "Quit song");
    Push(PadElement::South);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());

    ViewSongMenu& songs = *menu.viewSongMenu;
    Push(PadElement::DpadDown);
    Push(PadElement::South);
    RunFor(0.5);
    // The label is compared with its own earlier text, so the test needs no difficulty names.
    const std::string easy = songs.difficultySettingLabel->String();
    Push(PadElement::DpadRight);
    RunFor(1);
    EXPECT_NE(songs.difficultySettingLabel->String(), easy);
    Push(PadElement::North);
    RunFor(1);
    EXPECT_TRUE(songs.highscorePanel->Owner().IsActiveInHierarchy());
    Photograph("SongHighscoresByPad");
    // A single press leaves for the main menu, even with the highscores showing.
    Push(PadElement::East);
    EXPECT_TRUE(Reaches<StateMainMenu>());
}

// Loads the first scene itself instead of starting at the main menu, because the questions of the
// first start are what is tested. Privacy screen and language list both belong to
// StateLanguageSelect, so the change between them is seen in the selection and not in the state.
TEST_F(MenuNavigation, APadAnswersThePrivacyScreenAndPicksTheFirstLanguage) {
    pad = host.Pads().Plug();
    runtime->LoadFirstScene();
    ASSERT_TRUE(Reaches<StateLanguageSelect>());
    EXPECT_EQ(SelectedName(), "Agree");
    Photograph("PrivacyByPad");
    Push(PadElement::DpadUp);
    EXPECT_EQ(SelectedName(), "Personalized");
    Push(PadElement::South);
    Push(PadElement::DpadUp);
    Push(PadElement::DpadRight);
    EXPECT_EQ(SelectedName(), "Advertising");
    Push(PadElement::South);
    // Exactly one page may have been opened: the push on the other choice must not open any.
    EXPECT_THAT(host.openedAddresses, testing::ElementsAre(testing::EndsWith(".html")));
    Push(PadElement::DpadDown);
    Push(PadElement::DpadDown);
    EXPECT_EQ(SelectedName(), "Agree");
    Push(PadElement::South);
    // The choice made before the link was visited has to survive until the agreement and end up in
    // the user data.
    EXPECT_TRUE(ApplicationSession::OnlineUserData().hasPersonalizedAds);

    const std::string language = SelectedRowTitle();
    EXPECT_EQ(language, "English - English");
    Push(PadElement::DpadDown);
    EXPECT_NE(SelectedRowTitle(), language);
    Push(PadElement::DpadUp);
    EXPECT_EQ(SelectedRowTitle(), language);
    // The first start's list cannot be left without a language.
    Push(PadElement::East);
    RunFor(1);
    // Checks the present state after a second of waiting, which gives a wrong exit time to show.
    EXPECT_TRUE(IsIn<StateLanguageSelect>());
    Push(PadElement::South);
    EXPECT_TRUE(Reaches<StateMainMenu>());
}

// Changes one widget of each kind by pad and then answers no, so the stored settings must still
// hold the old values.
TEST_F(MenuNavigation, APadSetsTheOptionsSlidersAndTogglesAndTheQuestionDropsThem) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    pad = host.Pads().Plug();
    RunFor(0.5);
    Push(PadElement::DpadDown);
    Push(PadElement::DpadDown);
    Push(PadElement::South);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    EXPECT_EQ(SelectedRowTitle(), "Sound output");
    // The choice of several values, a slider of steps and one that fills.
    Push(PadElement::DpadRight);
    EXPECT_EQ(ValueOf("Sound output"), "WIRELESS");
    // Wireless has added two rows, so two steps down pass the calibration and reach the latency.
    Push(PadElement::DpadDown);
    Push(PadElement::DpadDown);
    Push(PadElement::DpadLeft);
    EXPECT_EQ(ValueOf("Latency"), "495 ms");
    // The three steps pass the graphics and the effects volume and stop at the music volume.
    for (int row = 0; row < 3; ++row)
        Push(PadElement::DpadDown);
    EXPECT_EQ(SelectedRowTitle(), "Music volume");
    Push(PadElement::DpadLeft);
    EXPECT_EQ(ValueOf("Music volume"), "45");
    Push(PadElement::DpadDown);
    Push(PadElement::South);
    EXPECT_EQ(ValueOf("Invert flight"), "ON");

    Push(PadElement::East);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    // Yes is selected when the question opens, so no is one step to the right.
    Push(PadElement::DpadRight);
    Push(PadElement::South);
    ASSERT_TRUE(Reaches<StateMainMenu>());
    // The slider showed 45, but the setting is still at its 0.5.
    EXPECT_FLOAT_EQ(GlobalSettings::Live().MusicVolume(), 0.5f);
    EXPECT_FALSE(GlobalSettings::Live().GetIsControlsInverted());
}

TEST_F(MenuNavigation, OnlyTouchesTurnTheTutorialsPages) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    pad = host.Pads().Plug();
    RunFor(0.5);
    Push(PadElement::DpadDown);
    Push(PadElement::South);
    ASSERT_TRUE(Reaches<StateTutorial>());
    Photograph("TutorialByPad");
    // Twelve presses in all, six by key and six by pad, with pauses between them, so that a page
    // turn by either would have had time to leave the tutorial.
    for (int press = 0; press < 6; ++press) {
        Press(Key::Enter);
        Push(PadElement::South);
        RunFor(0.4);
    }
    EXPECT_TRUE(IsIn<StateTutorial>());
}

} // namespace
} // namespace Vornhalt::Tovrask
