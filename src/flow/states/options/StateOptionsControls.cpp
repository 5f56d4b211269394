/*
 * Shows the gameplay keys as rows that can be rebound, with a toggle for the glyph style, and
 * settles on leaving whether the changes stay. The two kinds of change live in different places: a
 * key goes into the live keyboard map, while the style waits in pendingSettings. Begin therefore
 * takes the profile's map as a baseline before the list can be used, because OnCancelClicked
 * compares with it and DropKeys restores it. Changes of either kind end in ValueChangedByUser,
 * which redraws the key rows.
 */
#include "flow/states/options/StateOptionsControls.h"

#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/DeveloperStates.h"
#include "framework/time/DelayedAction.h"
#include "input/RemapConsts.h"
#include "input/RemapInputHelper.h"
#include "input/RemapMenuNavigationHandler.h"
#include "services/profile/UserData.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuModule.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/widgets/UIConfirmDialog.h"
#include "ui/widgets/list/UISettingsList.h"
#include "ui/widgets/values/UIButtonToggle.h"
#include "ui/widgets/values/UIControl.h"

namespace Vornhalt::Tovrask {
namespace {

namespace Action_ = RemapConsts::Action;
using Engine::Pole;

constexpr int gameplayCategory = RemapConsts::Category::Gameplay;
/// In unscaled seconds after the list's in-animation.
constexpr float inputGuard = 0.1f;
/// In unscaled seconds after a key has been bound or the wait cancelled.
constexpr float focusReturnDelay = 0.1f;

// The value itself is not read; the constant exists so that its initialiser registers the entry
// during static initialisation. The lambda puts off building the state until the entry is started.
const bool isListed =
    Applications::DeveloperStates::Add("controls", "The keyboard options, then the main menu",
                                       [] { return std::make_shared<StateOptionsControls>(true); });

} // namespace

// The null in second place is the pending settings, which Begin fills with a clone of the live
// ones.
StateOptionsControls::StateOptionsControls(bool displayAllOptions)
    : StateOptionsBase(GameSession::Create(), nullptr, 0, true, nullptr, displayAllOptions, 0) {
    // Set in the body because gameSession exists only once the base has been constructed; the main
    // menu then shares the session created here.
    onEndState = std::make_shared<StateMainMenu>(gameSession, false);
}

void StateOptionsControls::Begin() {
    StateMenuModuleBase::Begin();
    // Made before the profile had loaded, it takes the settings now.
    if (!pendingSettings)
        pendingSettings = GlobalSettings::Live().Clone();
    // The baseline for both the comparison and the undo. It comes from the profile, which this
    // class writes only in KeepKeys, so running Begin again before an answer still finds the keys
    // from before the changes.
    originalControllerMap = ApplicationSession::OnlineUserData().gameplayKeyboardMap;
    // Held by pointer, so that rebinding done through the rows is seen here without another fetch.
    // It can be null, and both OnCancelClicked and KeepKeys allow for that.
    currentControllerMap = RemapInputHelper::GetSystemKeyboardMap(gameplayCategory);
    ShowView("menu.options.keyboard");
    AnimateListIn();
    // With the clock at 10 and an inDelay of 0.3, input counts from 10.4. Without the guard, the
    // press that opened this list could also act on it.
    interactiveAt = InputClock() + inDelay + inputGuard;
    viewSettingsMenu->inputIndicators->Populate(menuModule->GetInputIndicators({"Select", "Back"}),
                                                {this, &StateOptionsControls::OnClickedWithMouse});
}

void StateOptionsControls::End() {
    // The previews are switched off while the list still has its rows, so this comes before the
    // base class ends the state.
    for (const Ref<Engine::Button>& row : List().Buttons())
        if (const Ref<UIControl> control = row->Owner().GetComponentInChildren<UIControl>())
            control->SetPreviewShown(false);
    StateOptionsBase::End();
}

void StateOptionsControls::ResetKeyboardMappingToDefault() {
    // The keys of the entry stay what leaving compares with, so that the reset is saved or undone like a
    // rebinding.
    RemapInputHelper::AssignControllerMapToAllPlayers(
        Engine::ControllerType::Keyboard, RemapInputHelper::GetDefaultKeyboardMapInstanceGameplay());
    // Fetched again after the assignment, so that the pointer refers to the map the system player
    // has now and not to one held from before the reset.
    currentControllerMap = RemapInputHelper::GetSystemKeyboardMap(gameplayCategory);
    ValueChangedByUser();
}

bool StateOptionsControls::isDisplayingPlaystationStyle() const {
    return pendingSettings->visualType == VisualPickup::Playstation;
}

// Only the pending copy changes. The live settings keep the old style, which is how
// OnCancelClicked can tell that there is something to save.
void StateOptionsControls::SetIsDisplayingPlaystationStyle(bool isPlaystation) {
    pendingSettings->visualType = isPlaystation ? VisualPickup::Playstation : VisualPickup::XBOX;
}

StateOptionsBase::SettingsButtons StateOptionsControls::CreateContentList() {
    SettingsButtons rows;
    AddToContentList("PS4 Visual", "menu.options.keyboard.visual", List().toggleButtonTemplate,
                     {this, &StateOptionsControls::BindVisualStyle}, rows);
    // An action alone does not identify a key: left and right are the negative and positive poles
    // of the same axis, as down and up are of the other. Swapping the poles would swap the
    // directions.
    CreateKeyMapButton("LEFT", "menu.options.keyboard.left", Action_::Gameplay_Move_X, Pole::Negative, rows);
    CreateKeyMapButton("RIGHT", "menu.options.keyboard.right", Action_::Gameplay_Move_X, Pole::Positive,
                       rows);
    CreateKeyMapButton("UP", "menu.options.keyboard.up", Action_::Gameplay_Move_Y, Pole::Positive, rows);
    CreateKeyMapButton("DOWN", "menu.options.keyboard.down", Action_::Gameplay_Move_Y, Pole::Negative, rows);
    CreateKeyMapButton("PICKUP 1", "menu.options.keyboard.pickup1", Action_::Gameplay_Pickup_Down,
                       Pole::Positive, rows);
    CreateKeyMapButton("PICKUP 2", "menu.options.keyboard.pickup2", Action_::Gameplay_Pickup_Right,
                       Pole::Positive, rows);
    CreateKeyMapButton("PICKUP 3", "menu.options.keyboard.pickup3", Action_::Gameplay_Pickup_Left,
                       Pole::Positive, rows);
    CreateKeyMapButton("PICKUP 4", "menu.options.keyboard.pickup4", Action_::Gameplay_Pickup_Up,
                       Pole::Positive, rows);
    CreateKeyMapButton("STRUM", "menu.options.keyboard.strum", Action_::Gameplay_Strum_Primary,
                       Pole::Positive, rows);
    CreateKeyMapButton("BOOST", "menu.options.keyboard.boost", Action_::Gameplay_Boost, Pole::Positive, rows);
    return rows;
}

void StateOptionsControls::CreateKeyMapButton(std::string label, std::string localizedKey, int actionId,
                                              Pole pole, SettingsButtons& rows) {
    // No listener is passed here, because the one needed refers to the setting that this call
    // appends. It is attached below, through rows.back().
    AddToContentList(std::move(label), std::move(localizedKey), List().controlButtonTemplate, nullptr, rows);
    // The setting owns the listener that captures this pointer. A shared pointer would make the
    // setting keep itself alive, so a weak one is used and locked when the listener runs.
    const std::weak_ptr<SettingsButton> setting = rows.back();
    rows.back()->modelListenerFunc = {
        // Runs once there is a real row to bind. The submit action is filled in only then, because
        // it needs the row and its UIControl.
        this, [this, setting, actionId, pole](UIDataModel&, Engine::Button& row) {
            UIControl& control = WidgetOf<UIControl>(row);
            control.SetupBinding(actionId, pole, {this, &StateOptionsControls::ValueChangedByUser});
            if (const std::shared_ptr<SettingsButton> filled = setting.lock())
                filled->submit = {
                    // Captures handles made from the two references, not the references
                    // themselves, since submit runs long after the listener has returned.
                    this, [this, control = Ref(control), row = Ref(row)] { ListenForKey(control, row); }};
        }};
}

void StateOptionsControls::BindVisualStyle(UIDataModel& model, Engine::Button& row) {
    UIButtonToggle& toggle = WidgetOf<UIButtonToggle>(row);
    toggle.localizedOnId = "menu.options.keyboard.visual.ps4";
    toggle.localizedOffId = "menu.options.keyboard.visual.xbox";
    // The model gets its value before the listener is added, so that showing the current style is
    // not taken for a choice by the player.
    model.SetBool(isDisplayingPlaystationStyle());
    model.OnBoolUpdate.Add(this, [this](bool isPlaystation) {
        SetIsDisplayingPlaystationStyle(isPlaystation);
        ValueChangedByUser();
    });
}

void StateOptionsControls::ListenForKey(Ref<UIControl> control, Ref<Engine::Button> row) {
    // Clearing the selection keeps the awaited key press from also acting on the row that was
    // focused.
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    // Read before navigation is switched off; read afterwards, it would give None, and the menu
    // would stay without navigation once the key was bound.
    const RemapMenuNavigationHandler::ControllingUsersState navigation =
        RemapMenuNavigationHandler::GetState();
    RemapMenuNavigationHandler::SetControllingUsers(RemapMenuNavigationHandler::ControlMode::None);
    control->DetectNextKeyboardInput(
        {this, [this, row, navigation] {
             // Focus and navigation return a little later, so that the key just bound does not
             // also move or submit in the menu. Unscaled time lets the delay run out even while
             // game time stands still.
             DelayedAction::UnscaledTime().Delay(
                 focusReturnDelay, {this, [row, navigation] {
                                        // The row may be gone when the delay ends. Only the
                                        // selection depends on it; navigation is given back either
                                        // way.
                                        if (row)
                                            RemapInputHelper::SetCurrentSelectedSceneObject(row->Owner());
                                        RemapMenuNavigationHandler::SetControllingUsers(navigation);
                                    }});
         }});
}

void StateOptionsControls::ValueChangedByUser() {
    // Goes through the whole list because a new glyph style alters every key row, not just one.
    // Rows without a UIControl, such as a plain toggle, are passed over.
    for (const Ref<Engine::Button>& row : List().Buttons())
        if (const Ref<UIControl> control = row->Owner().GetComponentInChildren<UIControl>())
            control->Refresh();
}

void StateOptionsControls::OnCancelClicked() {
    if (!IsInteractive())
        return;
    // Without a current map this is false, so leaving asks the question instead of assuming that
    // nothing was changed.
    const bool areKeysKept = currentControllerMap && RemapInputHelper::CompareControllerMaps(
                                                         *currentControllerMap, originalControllerMap);
    // Compares values, not whether the toggle was touched: going from XBOX to Playstation and back
    // to XBOX leaves without a question. Of the settings, only the style is compared, since it is
    // the one this list edits.
    if (areKeysKept && pendingSettings->visualType == GlobalSettings::Live().visualType) {
        PlayMenuCancelSound();
        viewSettingsMenu->TransitionOut();
        ChangeState(onEndState);
        return;
    }
    const auto confirm = std::make_shared<StateOptionsConfirm>(
        gameSession, viewSettingsMenu->confirmDialog, shared_from_this(), onEndState,
        StateOptionsConfirm::Answer(this, &StateOptionsControls::KeepKeys),
        StateOptionsConfirm::Answer(this, &StateOptionsControls::DropKeys), "menu.settings.save");
    confirm->AutomaticChangeState = false;
    confirm->DefaultSelectedOptionIsConfirm = true;
    ChangeState(confirm);
}

void StateOptionsControls::KeepKeys(StateOptionsConfirm& confirm) {
    viewSettingsMenu->confirmDialog->Owner().SetActive(false);
    UserData& userData = ApplicationSession::OnlineUserData();
    // The profile gets a copy of the keys, and then every player gets the same map, because the
    // rows rebind only the system player's. With no current map, the profile keeps its earlier
    // keys.
    if (currentControllerMap) {
        userData.gameplayKeyboardMap = *currentControllerMap;
        RemapInputHelper::AssignControllerMapToAllPlayers(Engine::ControllerType::Keyboard,
                                                          *currentControllerMap);
    }
    // Marked before the call that saves and leaves, so that the new keys are already part of what
    // there is to store.
    userData.isDirty = true;
    SaveSettingsAndLeave(confirm);
}

void StateOptionsControls::DropKeys(StateOptionsConfirm&) {
    Engine::Log::Info("Resetting system player keymap\n");
    // Rebinding took effect at once, so declining has to assign the keys of the entry again; just
    // leaving would keep the new ones in force.
    RemapInputHelper::AssignControllerMapToAllPlayers(Engine::ControllerType::Keyboard,
                                                      originalControllerMap);
    viewSettingsMenu->confirmDialog->Owner().SetActive(false);
    viewSettingsMenu->TransitionOut();
}

} // namespace Vornhalt::Tovrask
