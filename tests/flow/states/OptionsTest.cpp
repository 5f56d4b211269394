/*
 * Opens the options from the main menu, the song selection and the pause, changes them by keys,
 * pad, finger and mouse, and checks the widgets, the live settings and the stored preferences.
 * Most tests follow one course: change a row, leave, and answer the question that appears when
 * something differs. Some values take effect at once and are put back on no, so the tests look at
 * them both before and after the answer. The fixture finds rows by their titles and turns places
 * on a widget into screen pixels for the pointer events.
 */
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/MenuHelpers.h"
#include "flow/states/StateSave.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/options/StateCalibrateLatency.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "flow/states/options/StateOptionsGraphics.h"
#include "flow/states/options/StateOptionsMenu.h"
#include "flow/states/options/StateSelectGenericSmallList.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "support/Journey.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/FrontViews.h"
#include "ui/views/ViewCalibrationTool.h"
#include "ui/views/ViewGamePause.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/views/ViewSongMenu.h"
#include "ui/widgets/UIConfirmDialog.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"
#include "ui/widgets/list/UISettingsList.h"
#include "ui/widgets/values/UIInteractableButton.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::PadElement;

/// The options as the player reaches them, by every kind of input.
class Options : public Testing::Journey {
public:
    static MenuSceneRoot& Menu() { return *MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>(); }
    static ViewSettingsMenu& Settings() { return *Menu().viewSettingsMenu; }
    static UIConfirmDialog& Dialog() { return *Settings().confirmDialog; }

    // The titles in the order of the list, so that a comparison checks both which rows are there
    // and how they are sorted.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const Ref<Engine::Button>& row : Settings().list->Buttons())
            names.push_back(TitleOf(*row));
        return names;
    }
    // The list grows and shrinks with the sound output, so a row is looked up afresh for each use.
    // An unknown title throws with the title as its message, which names the missing row in the
    // test's failure.
    static Engine::Button& Row(std::string_view title) {
        for (const Ref<Engine::Button>& row : Settings().list->Buttons())
            if (TitleOf(*row) == title)
                return *row;
        throw std::out_of_range(std::string(title));
    }
    /// What the row's widget shows.
    static std::string ValueOf(std::string_view title) {
        return Row(title)
            .Owner()
            .GetComponent<SettingsMenuItem>()
            ->interactableButton->textComponent->String();
    }
    // Expects the selected object to be a row with a button on it, and gives an empty string when
    // nothing is selected.
    static std::string SelectedRow() {
        const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
        return selected ? TitleOf(*selected->GetComponent<Engine::Button>()) : "";
    }
    // The path is searched from the root given and must lead to an object with a button, as
    // neither result is checked.
    static Engine::Button& ButtonAt(Engine::Component& root, std::string_view path) {
        return *root.Transform().Find(path)->Owner().GetComponent<Engine::Button>();
    }

    /// Where on the screen a share of the component's rectangle is, from its lower left corner.
    static glm::vec2 PixelOf(Engine::Component& target, glm::vec2 share = {0.5f, 0.5f}) {
        const Engine::Rect rect = Engine::RectTransform::Of(target.Owner()).LocalRect();
        // For a rectangle from -50, -10 with the size 100, 20, a share of 0.8, 0.5 gives -50 + 80
        // and -10 + 10, so the point 30, 0. The transform and the menu camera then turn it into a
        // pixel.
        const glm::vec2 point = rect.Min() + rect.Size() * share;
        return Menu().menuCamera->WorldToScreenPoint(target.Transform().TransformPoint({point, 0}));
    }
    void Tap(Engine::Component& target, glm::vec2 share = {0.5f, 0.5f}) {
        // Worked out once, before the finger goes down, so it is lifted at the same pixel even if
        // the touch moves the widget.
        const glm::vec2 pixel = PixelOf(target, share);
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Down, pixel});
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Up, pixel});
        RunFor(0.15);
    }
    void Click(Engine::Component& target, glm::vec2 share = {0.5f, 0.5f}) {
        const glm::vec2 pixel = PixelOf(target, share);
        // The mouse has to be over the target before its button goes down, so the move gets an
        // update of its own.
        Play(*this, Engine::MouseMoveEvent{pixel});
        Play(*this, Engine::MouseButtonEvent{Engine::MouseButton::Left, true, pixel});
        Play(*this, Engine::MouseButtonEvent{Engine::MouseButton::Left, false, pixel});
        RunFor(0.15);
    }
    /// The widget's own rectangle: a tap on its right half steps forward.
    static Engine::Component& WidgetOf(std::string_view title) {
        // The share given to a tap or a click is measured on this rectangle and not on the whole
        // row. A row that opens something is clicked as a whole instead.
        return *Row(title).Owner().GetComponent<SettingsMenuItem>()->interactableButton;
    }

    void Push(PadElement element) {
        // Two calls put press and release into different updates, so pushing the same button again
        // counts as a new press.
        Play(*this, Engine::PadEvent{pad, element, 1});
        Play(*this, Engine::PadEvent{pad, element, 0});
        RunFor(0.1);
    }
    void Press(Key key) {
        Type(key);
        RunFor(0.1);
    }

    int pad = 0;

private:
    // The first text beneath the row is its title. The methods above that name rows all compare by
    // it.
    static std::string TitleOf(const Engine::Button& row) {
        return row.Owner().GetComponentInChildren<Engine::Text>()->String();
    }
};

// The rows of the main menu's options while the sound output is not wireless. Wireless adds the
// calibration and the latency after the first row.
const std::vector<std::string> allRows{"Sound output", "Graphics",       "Effects volume",
                                       "Music volume", "Invert flight",  "How to play",
                                       "Language",     "Privacy policy", "Terms of use"};

// Changes one row after another by keys, answers yes, and then starts the game a second time to
// see that the values were really stored.
TEST_F(Options, KeysChangeTheOptionsOfTheMainMenuAndYesSavesThem) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    ASSERT_TRUE(ConfirmsInto<StateOptionsMenu>());
    EXPECT_EQ(Rows(), allRows);
    EXPECT_EQ(SelectedRow(), "Sound output");

    Press(Key::RightArrow);
    // The sound output is written at once, before any question is answered.
    EXPECT_EQ(Engine::Preferences::GetInt("audioprofile"), 1);
    EXPECT_THAT(Rows(), testing::ElementsAre("Sound output", "Calibrate latency", "Latency", "Graphics",
                                             "Effects volume", "Music volume", "Invert flight", "How to play",
                                             "Language", "Privacy policy", "Terms of use"));
    EXPECT_EQ(ValueOf("Sound output"), "WIRELESS");
    EXPECT_EQ(ValueOf("Latency"), "500 ms");
    // Down past the calibration to the latency, where one step to the left takes off 5 ms.
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    Press(Key::LeftArrow);
    EXPECT_EQ(ValueOf("Latency"), "495 ms");
    // The next two rows are the graphics and the effects volume.
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    EXPECT_EQ(SelectedRow(), "Effects volume");
    // Two steps of 5 take the volume from 50 to 40, which is 0.4 in the settings.
    Press(Key::LeftArrow);
    Press(Key::LeftArrow);
    EXPECT_EQ(ValueOf("Effects volume"), "40");
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    Press(Key::RightArrow);
    EXPECT_EQ(ValueOf("Invert flight"), "ON");

    Press(Key::Escape);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    EXPECT_EQ(Dialog().Owner().Transform().Find("*/Text")->Owner().GetComponent<Engine::Text>()->String(),
              "Save your changes?");
    Photograph("SaveQuestion");
    // Yes is selected when the question opens, so Enter alone saves.
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateMainMenu>());
    EXPECT_FLOAT_EQ(GlobalSettings::Live().EffectsVolume(), 0.4f);
    EXPECT_TRUE(GlobalSettings::Live().GetIsControlsInverted());
    // The row shows milliseconds and the setting holds seconds: 495 ms are 0.495.
    EXPECT_NEAR(GlobalSettings::Live().VideoLatency(), 0.495, 1e-6);
    // The first run is ended by hand here, so that the second one below reads what was stored and
    // not what was left in memory.
    TearDown();

    Restart();
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    EXPECT_FLOAT_EQ(GlobalSettings::Live().EffectsVolume(), 0.4f);
    EXPECT_TRUE(GlobalSettings::Live().GetIsControlsInverted());
    EXPECT_EQ(Engine::Preferences::GetInt("audioprofile"), 1);
}

// The first visit ends with everything as it was and must close without a question. The second
// ends with real changes that no has to drop.
TEST_F(Options, FingersLeaveUnchangedOptionsAtOnceAndNoDropsTheChanges) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Engine::Button& optionsButton = ButtonAt(*Menu().viewStartMenu, "*/Options");
    Tap(optionsButton);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    Photograph("Options");
    // Two taps turn the switch on and off again. What counts is the value at the end, not that the
    // row was touched.
    Tap(WidgetOf("Invert flight"));
    Tap(WidgetOf("Invert flight"));
    EXPECT_EQ(ValueOf("Invert flight"), "OFF");
    Tap(*Settings().closeButton);
    ASSERT_TRUE(Reaches<StateMainMenu>());

    Tap(optionsButton);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    // A share of 0.2 lies on the left half of the widget, so the volume goes one step down, from
    // 50 to 45.
    Tap(WidgetOf("Music volume"), {0.2f, 0.5f});
    EXPECT_EQ(ValueOf("Music volume"), "45");
    Tap(WidgetOf("Invert flight"));
    Tap(*Settings().closeButton);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    Tap(*Dialog().noButton);
    ASSERT_TRUE(Reaches<StateMainMenu>());
    EXPECT_FLOAT_EQ(GlobalSettings::Live().MusicVolume(), 0.5f);
    EXPECT_FALSE(GlobalSettings::Live().GetIsControlsInverted());
    // Dropped changes must not leave the user data marked for saving either.
    EXPECT_FALSE(ApplicationSession::OnlineUserData().isDirty);
}

// Switching to wireless adds two rows, and the list must not slide away from under the finger when
// it does.
TEST_F(Options, TheSoundOutputStaysUnderTheFingerThatChangesIt) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Tap(ButtonAt(*Menu().viewStartMenu, "*/Options"));
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    // The right half of the widget steps forward, and from the last choice round to the first.
    const glm::vec2 finger = PixelOf(WidgetOf("Sound output"), {0.9f, 0.5f});
    // The first tap leads to wireless, and the second goes round to the first choice, which takes
    // the added rows away again.
    for (const int profile : {1, 0}) {
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Down, finger});
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Up, finger});
        RunFor(0.5);
        EXPECT_EQ(Engine::Preferences::GetInt("audioprofile"), profile);
        // The place of the same point now, minus where it was. Less than one pixel counts as not
        // moved.
        const glm::vec2 moved = PixelOf(WidgetOf("Sound output"), {0.9f, 0.5f}) - finger;
        EXPECT_LT(glm::length(moved), 1) << "moved " << moved.x << ", " << moved.y << " to " << profile;
    }
    Tap(WidgetOf("Sound output"), {0.9f, 0.5f});
    Photograph("OptionsWireless");
}

// Goes through the options over a paused song, with a loss of focus and a cancelled question in
// between, and ends with the setting as it was.
TEST_F(Options, APadChangesThemOverThePauseWhereCancelKeepsThemAndLosingFocusLosesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    pad = host.Pads().Plug();
    RunFor(3);
    Press(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    Push(PadElement::DpadDown);
    Push(PadElement::DpadDown);
    Push(PadElement::South);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    // The song has to stay stopped for as long as the options lie over the pause.
    EXPECT_EQ(Engine::Time::Scale(), 0);
    // Over the pause the graphics and the tutorial are not offered, which also changes how many
    // steps lead to a row.
    EXPECT_THAT(Rows(), testing::ElementsAre("Sound output", "Effects volume", "Music volume",
                                             "Invert flight", "Language", "Privacy policy", "Terms of use"));
    Photograph("OptionsOverThePause");
    for (int row = 0; row < 3; ++row)
        Push(PadElement::DpadDown);
    Push(PadElement::DpadRight);
    EXPECT_EQ(ValueOf("Invert flight"), "ON");

    // Focus is lost and given back while a change is unsaved. Neither event may close the options
    // or drop the change.
    host.Send(Engine::FocusEvent{false});
    RunFor(1);
    host.Send(Engine::FocusEvent{true});
    RunFor(1);
    EXPECT_TRUE(IsIn<StateOptionsMenu>());

    Push(PadElement::East);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    Photograph("SaveQuestionOverThePause");
    // Cancel on the question is neither yes nor no: it goes back to the options with the change
    // and the selected row kept.
    Push(PadElement::East);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    EXPECT_EQ(ValueOf("Invert flight"), "ON");
    EXPECT_EQ(SelectedRow(), "Invert flight");
    // With the switch back at its old value nothing differs any more, so the next cancel leaves
    // without asking.
    Push(PadElement::DpadLeft);
    Push(PadElement::East);
    ASSERT_TRUE(Reaches<StateGamePause>());
    EXPECT_EQ(Engine::Time::Scale(), 0);
    // The third button of the pause list is the one that opened the options, so the player comes
    // back to where they left.
    EXPECT_EQ(RemapInputHelper::GetCurrentSelectedObject(),
              Ref<Engine::SceneObject>(Menu().viewGamePause->listOptions->Buttons().at(2)->Owner()));
    EXPECT_FALSE(GlobalSettings::Live().GetIsControlsInverted());
}

// The graphics have a question of their own inside that of the options. Yes to the inner one keeps
// the choices for now, and no to the outer one still takes them all back.
TEST_F(Options, TheGraphicsApplyAtOnceAndTheQuestionsKeepOrRestoreThem) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    // Kept as a number to return to, so the test does not depend on which quality the game starts
    // with.
    const int storedLevel = Engine::Quality::Index();
    Click(ButtonAt(*Menu().viewStartMenu, "*/Options"));
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    Click(Row("Graphics"));
    ASSERT_TRUE(Reaches<StateOptionsGraphics>());
    EXPECT_THAT(Rows(), testing::ElementsAre("Scenery", "Frame rate", "Quality"));
    EXPECT_EQ(ValueOf("Frame rate"), "60 FPS");
    Photograph("Graphics");
    Click(WidgetOf("Scenery"));
    EXPECT_EQ(ValueOf("Scenery"), "OFF");

    // A share of 0.8 is on the right half and steps forward, from 60 to 120.
    Click(WidgetOf("Frame rate"), {0.8f, 0.5f});
    EXPECT_EQ(ValueOf("Frame rate"), "120 FPS");
    // The frame rate is in force and written down before any question has been asked.
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 120);
    EXPECT_EQ(Engine::Preferences::GetInt("frameLimit"), 120);
    Click(WidgetOf("Quality"), {0.8f, 0.5f});
    EXPECT_NE(Engine::Quality::Index(), storedLevel);

    // The quality's own cap came with it, so the cap counts as changed.
    Click(*Settings().closeButton);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    Photograph("ApplyQuestion");
    // Escape only closes the question. The player is back in the graphics with the choices
    // untouched.
    Press(Key::Escape);
    ASSERT_TRUE(Reaches<StateOptionsGraphics>());
    EXPECT_EQ(ValueOf("Frame rate"), "120 FPS");
    Click(*Settings().closeButton);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    Click(*Dialog().yesButton);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    // Yes leads one level up, with the row selected from which the graphics were opened.
    EXPECT_EQ(SelectedRow(), "Graphics");
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 120);
    // Once accepted, the choices are the new starting point, so opening and closing the graphics
    // again asks nothing.
    Click(Row("Graphics"));
    ASSERT_TRUE(Reaches<StateOptionsGraphics>());
    EXPECT_EQ(ValueOf("Frame rate"), "120 FPS");
    Click(*Settings().closeButton);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());

    // The options themselves still hold these choices as unsaved, so leaving them brings up the
    // outer question.
    Click(*Settings().closeButton);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    Click(*Dialog().noButton);
    ASSERT_TRUE(Reaches<StateMainMenu>());
    // No puts back the frame rate, the quality and the scenery, though the inner question had been
    // answered with yes.
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Preferences::GetInt("frameLimit"), 60);
    EXPECT_EQ(Engine::Quality::Index(), storedLevel);
    EXPECT_TRUE(GlobalSettings::Live().renderChunksGraphics);
}

// No to the inner question has to undo the choices in both places, or the options would ask about
// them again on the way out.
TEST_F(Options, NoToTheGraphicsQuestionAlsoTakesTheChoicesOutOfTheOptions) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    ASSERT_TRUE(ConfirmsInto<StateOptionsMenu>());
    Press(Key::DownArrow);
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateOptionsGraphics>());
    // The second row is the frame rate, which goes up a step, and the third is the quality, which
    // goes down one.
    Press(Key::DownArrow);
    Press(Key::RightArrow);
    Press(Key::DownArrow);
    Press(Key::LeftArrow);
    Press(Key::Escape);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    // No is one step to the right of yes, which is selected first.
    Press(Key::RightArrow);
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    // Nothing is left to save.
    Press(Key::Escape);
    EXPECT_TRUE(Reaches<StateMainMenu>());
}

// The window is changed from outside and not by a row of the list, and leaving the graphics must
// notice that too.
TEST_F(Options, AScreenChangedWhileTheGraphicsAreOpenIsQuestioned) {
    // One thing differs in each case: the size, the refresh rate or the fullscreen mode. The log
    // text tells which kind of change was found, and a new refresh rate is reported as a change of
    // resolution.
    const struct {
        glm::ivec2 size;
        int refreshRate;
        bool isFullscreen;
        const char* changes;
    } cases[] = {{{720, 1280}, 60, false, " Resolution: True Frame Cap: False Fullscreenmode: False "},
                 {{1280, 720}, 144, false, " Resolution: True Frame Cap: False Fullscreenmode: False "},
                 {{1280, 720}, 60, true, " Resolution: False Frame Cap: False Fullscreenmode: True "}};
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    ASSERT_TRUE(ConfirmsInto<StateOptionsMenu>());
    // The graphics are the second row. Each round comes back with that row selected, so Enter
    // alone opens them again in the loop.
    Press(Key::DownArrow);
    for (const auto& [size, refreshRate, isFullscreen, changes] : cases) {
        Press(Key::Enter);
        ASSERT_TRUE(Reaches<StateOptionsGraphics>());
        host.screen = {.size = size, .refreshRate = refreshRate, .isFullscreen = isFullscreen};
        // Empties the log, so that the text found below was written while leaving and not in an
        // earlier round.
        TakeLog(Engine::Log::Level::Info);
        Press(Key::Escape);
        EXPECT_TRUE(Reaches<StateOptionsConfirm>()) << refreshRate;
        EXPECT_THAT(TakeLog(Engine::Log::Level::Info), testing::Contains(changes));
        // The screen is put back before the question is answered, so the next case starts from the
        // same state.
        host.screen = {};
        Press(Key::Enter);
        ASSERT_TRUE(Reaches<StateOptionsMenu>());
    }
}

// Taps at fixed frames, 0.3 s after each bell, and expects that delay as the measured latency,
// first in its row and then, after yes, in the settings.
TEST_F(Options, CalibrationFromTheSongSelectionMeasuresTapsAndYesStoresTheLatency) {
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    Press(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    // One step up from the first row of the pause goes round to the last, which quits to the song
    // selection.
    Press(Key::UpArrow);
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());
    Tap(ButtonAt(*Menu().viewSongMenu, "*/Options"));
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    // The calibration row is there only with the wireless output, so that has to be chosen first.
    Tap(WidgetOf("Sound output"));
    EXPECT_EQ(SelectedRow(), "Sound output");
    Tap(Row("Calibrate latency"));
    ASSERT_TRUE(IsIn<StateCalibrateLatency>());
    ViewCalibrationTool& view = *Menu().viewCalibrationTool;

    // A tap while the screen comes in is not read.
    Tap(view);
    RunFor(1);
    EXPECT_TRUE(view.videoInstructionsContent->Owner().IsActive());
    Photograph("CalibrationInstructions");

    // The first tap rings the first bell, and the second starts the count; it and the ten that count come 0.3
    // s after a bell.
    const auto tapAt = [this](int frame) {
        // Takes the number of a frame and not a distance: it steps over the frames still missing,
        // so each tap lands exactly where it should however much ran in between.
        Step(frame - Engine::Time::Frame());
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Down, {640, 360}});
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Up, {640, 360}});
    };
    const int firstBell = Engine::Time::Frame() + 1;
    tapAt(firstBell);
    EXPECT_TRUE(view.inputInstructionsContent->Owner().IsActive());
    Photograph("CalibrationReady");
    // A bell rings every 60 frames. The 18 frames of delay are the 0.3 s expected, at 60 frames a
    // second.
    constexpr int framesPerBell = 60;
    constexpr int tapLateFrames = 18;
    for (int bell = 1; bell <= 10; ++bell) {
        // Losing focus pauses nothing here.
        host.Send(Engine::FocusEvent{bell != 5});
        // For the first bell this is 60 + 18 = 78 frames after the tap that began the ringing.
        tapAt(firstBell + bell * framesPerBell + tapLateFrames);
        if (bell == 5)
            Testing::TakePicture("CalibrationMeasuring");
    }
    RunFor(0.3);
    EXPECT_TRUE(IsIn<StateCalibrateLatency>());
    Photograph("CalibrationDone");
    ASSERT_TRUE(Reaches<StateOptionsMenu>(3));
    // Within the frame by which the tool takes the first bell to be earlier.
    EXPECT_NEAR(std::stof(ValueOf("Latency")), 300, 20);
    Tap(*Settings().closeButton);
    ASSERT_TRUE(Reaches<StateOptionsConfirm>());
    Tap(*Dialog().yesButton);
    ASSERT_TRUE(Reaches<StateSelectSongSingleplayer>());
    // The stored value is in seconds, so the same tolerance is 0.02.
    EXPECT_NEAR(GlobalSettings::Live().StoredVideoLatency(), 0.3, 0.02);
}

// Leaves the calibration at three stages, each by another input: before any tap, after the first
// bell, and in the middle of the count.
TEST_F(Options, BackLeavesTheCalibrationAtAnyTimeWithTheLatencyAsItWas) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    pad = host.Pads().Plug();
    Tap(ButtonAt(*Menu().viewStartMenu, "*/Options"));
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    Tap(WidgetOf("Sound output"));
    // Read after the switch to wireless, because the latency row does not exist before it.
    const std::string latency = ValueOf("Latency");
    ViewCalibrationTool& view = *Menu().viewCalibrationTool;
    const struct {
        int taps;
        std::function<void()> back;
    } cases[] = {
        {0, [this] { Press(Key::Escape); }},
        {1, [this] { Push(PadElement::East); }},
        {6, [&] { Tap(*view.closeButton); }},
    };
    for (const auto& [taps, back] : cases) {
        Tap(Row("Calibrate latency"));
        ASSERT_TRUE(IsIn<StateCalibrateLatency>()) << taps;
        RunFor(1);
        for (int tap = 0; tap < taps; ++tap) {
            Tap(view);
            // Together with the 0.15 s that a tap takes, this makes one tap a second, the pace of
            // the bells.
            RunFor(0.85);
        }
        back();
        ASSERT_TRUE(Reaches<StateOptionsMenu>(2)) << taps;
        // The bell has stopped, and taps count for nothing now.
        for (int tap = 0; tap < 12; ++tap)
            Press(Key::K);
        // Twelve presses are more than a whole measurement counts, so a calibration still
        // listening would have ended and changed the latency.
        EXPECT_TRUE(IsIn<StateOptionsMenu>()) << taps;
        EXPECT_EQ(ValueOf("Latency"), latency) << taps;
    }
}

TEST_F(Options, TheLanguageListComesBackToTheSameOptionsAndThePagesOpenInTheBrowser) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    ASSERT_TRUE(ConfirmsInto<StateOptionsMenu>());
    // The state object itself is kept, so that the check below can tell a return to the same
    // options from newly made ones that merely look alike.
    const auto options = ApplicationRunner::Current()->asm_.CurrentState();
    // Without the wireless rows the language is the seventh row, six steps below the first.
    for (int row = 0; row < 6; ++row)
        Press(Key::DownArrow);
    ASSERT_EQ(SelectedRow(), "Language");
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateLanguageSelect>());
    Press(Key::Escape);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    EXPECT_EQ(ApplicationRunner::Current()->asm_.CurrentState(), options);
    EXPECT_EQ(SelectedRow(), "Language");

    Press(Key::DownArrow);
    Press(Key::Enter);
    Press(Key::DownArrow);
    Press(Key::Enter);
    // Both pages, once each and in this order, while the options stay open behind the browser.
    EXPECT_THAT(host.openedAddresses, testing::ElementsAre(testing::EndsWith("pages/privacy.html"),
                                                           testing::EndsWith("pages/terms.html")));
    // From the terms of use, the last row, three steps up pass the privacy policy and the language
    // and reach the tutorial.
    for (int row = 0; row < 3; ++row)
        Press(Key::UpArrow);
    Press(Key::Enter);
    EXPECT_TRUE(Reaches<StateTutorial>());
}

// The question about the progress opens with no selected, the other way round from the one about
// saving, so a hasty Enter loses nothing.
TEST_F(Options, ResettingTheProgressAsksWithNoFirst) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Tap(ButtonAt(*Menu().viewStartMenu, "*/Options"));
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    const auto options =
        std::dynamic_pointer_cast<StateOptionsMenu>(ApplicationRunner::Current()->asm_.CurrentState());
    const auto reset = [&] {
        // The reset is started on the state itself, without going through a row of the list.
        options->ResetProgress();
        RunFor(0.5);
        EXPECT_TRUE(IsIn<StateOptionsConfirm>());
    };
    UserData& userData = ApplicationSession::OnlineUserData();
    // Set beforehand, so that there is progress to lose and the two answers can be told apart.
    userData.HasFinishedTutorial = true;
    reset();
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    EXPECT_TRUE(userData.HasFinishedTutorial);
    reset();
    Press(Key::RightArrow);
    Press(Key::Enter);
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    EXPECT_FALSE(userData.HasFinishedTutorial);
    // The cleared progress also has to be marked for saving.
    EXPECT_TRUE(userData.isDirty);
}

// Opens the list directly with a source button and two callbacks, and checks where it appears and
// how often each callback is called.
TEST_F(Options, TheSmallListOpensAtItsButtonsMarkerAndCancelsOnce) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    Tap(ButtonAt(*Menu().viewStartMenu, "*/Options"));
    ASSERT_TRUE(Reaches<StateOptionsMenu>());
    ButtonWithEvents& source = *Settings().closeButton;
    const Ref<Engine::SceneObject> marker = Engine::SceneObject::Create("Marker");
    marker->AddComponent<Engine::RectTransform>();
    marker->Transform().SetParent(source.Transform());
    marker->AddComponent<UIMarker>();
    // The offset keeps the marker apart from its button, so a list that opened at the button
    // itself would fail the check of its position.
    marker->Transform().SetLocalPosition({-30, -40, 0});
    std::string chosen;
    int cancels = 0;
    ApplicationRunner::Current()->asm_.ChangeState(std::make_shared<StateSelectGenericSmallList>(
        GameSession::Current(), std::vector<std::string>{"Easy", "Hard"}, source,
        [&](const std::string& text, Engine::Button&) { chosen += text; }, [&] { ++cancels; }));
    RunFor(0.5);
    EXPECT_EQ(Settings().listItemSmall->Transform().Position(), marker->Transform().Position());
    Press(Key::DownArrow);
    Press(Key::Enter);
    // The second Escape comes when the list has been cancelled already, and must not be counted as
    // another cancel.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(chosen, "Hard");
    EXPECT_EQ(cancels, 1);
}

} // namespace
} // namespace Vornhalt::Tovrask
