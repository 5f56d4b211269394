/*
 * Drives the keyboard options through typed keys and checks each result twice, in the system
 * player's key map and in the text of the rows. A test reaches the options from the main menu or
 * by a developer's start state, moves to a row, rebinds it and leaves through the confirmation,
 * which stores the change. Only a later start shows that it was really stored, so the long test
 * runs the game three times. The helpers look the view up anew on each call and hold nothing
 * between restarts.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/menu/StateBoot.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "flow/states/options/StateOptionsControls.h"
#include "framework/application/ApplicationHooks.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/DeveloperStates.h"
#include "input/RemapConsts.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "support/Journey.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/widgets/list/UISettingsList.h"
#include "ui/widgets/values/UIControl.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::Pole;

constexpr int downNote = RemapConsts::Action::Gameplay_Pickup_Down;

/// The keyboard options, opened from the main menu.
class Controls : public Testing::Journey {
public:
    static std::shared_ptr<Applications::ApplicationState> CurrentState() {
        return ApplicationRunner::Current()->asm_.CurrentState();
    }
    static std::shared_ptr<StateOptionsControls> Open() {
        const std::shared_ptr<Applications::ApplicationState> menu = CurrentState();
        // The options work on a clone of the live settings and get the current state as the menu
        // they were opened from. ChangeState is only the request, so callers wait with Reaches
        // before they look at rows.
        auto controls = std::make_shared<StateOptionsControls>(
            GameSession::Current(), GlobalSettings::Live().Clone(), 0, true, menu, true, 0);
        menu->ChangeState(controls);
        return controls;
    }
    /// The key that the system player has for the down note now.
    static Key DownNoteKey() {
        return RemapInputHelper::GetKeyCode(
            downNote, Pole::Positive,
            *RemapInputHelper::GetSystemKeyboardMap(RemapConsts::Category::Gameplay));
    }
    /// The key rows, in their order.
    static std::vector<Ref<UIControl>> KeyRows() {
        std::vector<Ref<UIControl>> controls;
        const ViewSettingsMenu& view = *MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>()->viewSettingsMenu;
        // Buttons without a UIControl are skipped, so a place in the result counts key rows only
        // and can differ from the place in the list.
        for (const Ref<Engine::Button>& row : view.list->Buttons())
            if (const Ref<UIControl> control = row->Owner().GetComponentInChildren<UIControl>())
                controls.push_back(control);
        return controls;
    }
    /// What the key rows show, in their order.
    static std::vector<std::string> Keys() {
        std::vector<std::string> shown;
        for (const Ref<UIControl>& control : KeyRows())
            shown.push_back(control->textComponent->String());
        return shown;
    }
    /// Whether the key row of that place says that it waits for a key.
    static bool Waiting(int place) {
        UIControl& control = *KeyRows().at(place);
        // Both halves matter: the prompt has to be shown and the key's name hidden. A place past
        // the last row throws from at().
        return control.Transform().Find("Waiting")->Owner().IsActive() &&
               !control.textComponent->Owner().IsActive();
    }
    void Press(Key key) {
        Type(key);
        // Gives the menu time to act on the key before the caller reads its state.
        RunFor(0.2);
    }
    /// Leaves by Escape and answers Yes.
    void LeaveAndSave() {
        Press(Key::Escape);
        // A failed ASSERT returns from this helper alone, so tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(Reaches<StateOptionsConfirm>());
        Press(Key::Enter);
        ASSERT_TRUE(Reaches<StateMainMenu>());
    }
};

TEST_F(Controls, AReboundKeySurvivesARestartAndCanBeReset) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    const Key authored = DownNoteKey();
    // If N were already the default, the rebinding below would prove nothing.
    ASSERT_NE(authored, Key::N);
    std::shared_ptr<StateOptionsControls> controls = Open();
    ASSERT_TRUE(Reaches<StateOptionsControls>());
    Photograph("Controls");
    EXPECT_EQ(Keys().size(), 10);

    // Five presses end on key row 4, counted from 0, which is the row for the down note.
    for (int row = 0; row < 5; ++row)
        Press(Key::DownArrow);
    EXPECT_EQ(Keys()[0], "Left Arrow");
    Press(Key::Enter);
    EXPECT_TRUE(Waiting(4)) << "the row says that it waits for a key";
    EXPECT_FALSE(Waiting(3));
    Press(Key::N);
    EXPECT_FALSE(Waiting(4));
    EXPECT_EQ(DownNoteKey(), Key::N);
    EXPECT_EQ(Keys()[4], "N");
    // A key that is already taken by another action, read from the map so that the test does not
    // depend on the default layout.
    const Key rightNote = RemapInputHelper::GetKeyCode(
        RemapConsts::Action::Gameplay_Pickup_Right, Pole::Positive,
        *RemapInputHelper::GetSystemKeyboardMap(RemapConsts::Category::Gameplay));
    Press(Key::Enter);
    Press(rightNote);
    EXPECT_EQ(DownNoteKey(), Key::N) << "the row was selected again, and a key of another action is refused";
    EXPECT_FALSE(Waiting(4));
    Press(Key::Enter);
    // While a row waits, Escape only cancels the waiting; the options stay open and N stays bound.
    Press(Key::Escape);
    EXPECT_FALSE(Waiting(4)) << "cancelled";
    EXPECT_EQ(DownNoteKey(), Key::N);
    EXPECT_TRUE(IsIn<StateOptionsControls>());
    ASSERT_NO_FATAL_FAILURE(LeaveAndSave());
    // Ends the first run before the next start, so the binding read there has to come from
    // storage.
    TearDown();

    Restart();
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    EXPECT_EQ(DownNoteKey(), Key::N);
    controls = Open();
    ASSERT_TRUE(Reaches<StateOptionsControls>());
    EXPECT_EQ(Keys()[4], "N");
    // The reset changes the key map at once, but the third start below finds it only because
    // LeaveAndSave follows.
    controls->ResetKeyboardMappingToDefault();
    EXPECT_EQ(DownNoteKey(), authored);
    ASSERT_NO_FATAL_FAILURE(LeaveAndSave());
    TearDown();

    Restart();
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    EXPECT_EQ(DownNoteKey(), authored);
}

TEST_F(Controls, ADevelopersStartOpensThemOnTheProfileAndLeavesToTheMainMenu) {
    const auto* entry = Applications::DeveloperStates::Find("controls");
    ASSERT_TRUE(entry);
    // Has to be set before the first scene loads. The lambda keeps its own copy of make and builds
    // the state when it is called.
    ApplicationHooks::Current().newStartState = [make = entry->make] {
        return std::make_shared<StateBoot>(make());
    };
    runtime->LoadFirstScene();
    ASSERT_TRUE(Reaches<StateOptionsControls>());
    EXPECT_EQ(Keys().size(), 10);
    // This Enter answers the privacy notice and does not select a key row, although the rows exist
    // already.
    Press(Key::Enter);
    ASSERT_TRUE(ApplicationSession::OnlineUserData().acceptedVersionGDPR) << "the privacy notice comes first";
    Press(Key::Escape);
    EXPECT_TRUE(Reaches<StateMainMenu>()) << "nothing was changed, so nothing is asked ";
}

} // namespace
} // namespace Vornhalt::Tovrask
