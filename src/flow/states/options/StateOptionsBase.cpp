/*
 * Runs what the options screens share: the list of setting rows, its selection and the way out.
 * ShowView hooks up cancel and the close button and has Populate turn the result of
 * CreateContentList into rows. From then on the list reports submits and selections here, and
 * Update drives the widget of the selected row. The row index and the pending settings are kept in
 * the object, so rebuilt rows come up with the same selection. SaveSettingsAndLeave hands the
 * pending settings to the user data and saves them through StateSave.
 */
#include "flow/states/options/StateOptionsBase.h"

#include "audio/AudioShortcut.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/StateSave.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "ui/localization/Globalizer.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewCalibrationTool.h"
#include "ui/views/ViewGameLoading.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/widgets/MenuSound.h"
#include "ui/widgets/UIConfirmDialog.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"
#include "ui/widgets/list/UISettingsList.h"
#include "ui/widgets/values/UIInteractableButton.h"

namespace Vornhalt::Tovrask {

StateOptionsBase::StateOptionsBase(std::shared_ptr<GameSession> gameSession,
                                   std::shared_ptr<GlobalSettings> pendingSettings, float inDelay,
                                   bool animateIn, std::shared_ptr<ApplicationState> onEndState,
                                   bool displayAllOptions, int setDefaultSelectedElement)
    : StateMenuModuleBase(std::move(gameSession)),
      inDelay(inDelay),
      displayAllOptions(displayAllOptions),
      pendingSettings(std::move(pendingSettings)),
      onEndState(std::move(onEndState)),
      animateIn(animateIn),
      defaultSelectedElement(setDefaultSelectedElement),
      currentSelectedIndex(setDefaultSelectedElement) {}

void StateOptionsBase::Update() {
    StateMenuModuleBase::Update();
    // Over the paused game the view would stand still.
    if (Engine::Time::Scale() == 0)
        for (const Ref<UITransition>& transition :
             viewSettingsMenu->Owner().GetComponentsInChildren<UITransition>())
            transition->ManualUnscaledUpdate();
    if (selectedInteractableButton)
        selectedInteractableButton->ButtonUpdate();
}

void StateOptionsBase::End() {
    StateMenuModuleBase::End();
    // Pairs with the Add in ShowView. Without it, a second visit would call OnCancelClicked twice
    // for one press.
    List().EventCancel.RemoveAll(this);
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
}

void StateOptionsBase::ShowView(std::string_view titleStringId) {
    ViewSettingsMenu& view = *viewSettingsMenu;
    view.title->SetString(Globalizer::ToUpper(ApplicationSession::Current().GetString(titleStringId)));
    view.confirmDialog->OutInstantly();
    view.SetActive(true);
    view.TransitionIn();
    menuSceneRoot->viewCalibrationTool->SetActive(false);
    List().EventCancel.Add(this, [this](UIList&, Engine::SceneObject&) { OnCancelClicked(); });
    Populate();
    // Goes through OnClickedWithMouse, which checks the interaction time and plays a sound, while
    // the list's cancel above calls OnCancelClicked directly.
    SetButtonEvents(*view.closeButton, {this, [this] { OnClickedWithMouse("Back"); }});
}

void StateOptionsBase::Populate() {
    // Kept as a member because OnSelectButton finds a row's index by looking up its setting in
    // this list.
    settingsButtons = CreateContentList();
    List().Populate<std::shared_ptr<SettingsButton>>(
        settingsButtons, {this, &StateOptionsBase::PopulateButton}, {this, &StateOptionsBase::OnSubmit},
        {this, &StateOptionsBase::OnSelectButton});
    defaultSelectedElement = Engine::Clamp(defaultSelectedElement, 0, std::ssize(settingsButtons));
    SelectCurrentRow();
}

void StateOptionsBase::AnimateListIn() {
    // The exchange clears the flag, so later calls return at once. The list is put out instantly
    // first so that the delayed in-animation starts from there.
    if (!std::exchange(animateIn, false))
        return;
    View::OutInstantly(List(), false);
    View::In(List(), false, inDelay);
}

void StateOptionsBase::AddToContentList(std::string label, std::string stringId,
                                        Ref<Engine::Button> rowTemplate,
                                        Callback<void(UIDataModel&, Engine::Button&)> modelListenerFunc,
                                        SettingsButtons& list, Action onSubmit) {
    const auto& setting = list.emplace_back(std::make_shared<SettingsButton>());
    setting->label = std::move(label);
    setting->stringId = std::move(stringId);
    setting->template_ = rowTemplate;
    setting->modelListenerFunc = std::move(modelListenerFunc);
    // Empty when the caller passes none, in which case OnSubmit does nothing for the row.
    setting->submit = std::move(onSubmit);
}

float StateOptionsBase::InputClock() const {
    // Unscaled, so that it goes on while the game is paused with a time scale of zero. An override
    // has to share its time base with interactiveAt.
    return Engine::Time::Unscaled();
}

void StateOptionsBase::OnClickedWithMouse(const std::string& action) {
    if (!IsInteractive())
        return;
    if (action == "Back")
        OnCancelClicked();
    PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
}

UISettingsList& StateOptionsBase::List() const {
    return *viewSettingsMenu->list;
}

void StateOptionsBase::SaveSettingsAndLeave(StateOptionsConfirm& confirm) {
    UserData& userData = ApplicationSession::OnlineUserData();
    userData.settings = pendingSettings;
    viewSettingsMenu->TransitionOut();
    ViewGameLoading& loading = *menuSceneRoot->viewGameLoading;
    loading.SetLoadingImage(nullptr);
    loading.TransitionIn();
    // The dialog is the running state, so it and not this one changes state. The strong pointer
    // keeps it alive through the save, after which its GotoNextState goes on.
    const auto confirmState = std::static_pointer_cast<StateOptionsConfirm>(confirm.shared_from_this());
    confirm.ChangeState(
        std::make_shared<StateSave>(userData, [confirmState, loading = Ref<ViewGameLoading>(loading)] {
            loading->TransitionOutDirectly();
            confirmState->GotoNextState();
        }));
}

void StateOptionsBase::SelectCurrentRow() {
    const UIList::Rows& rows = List().Buttons();
    // Cleared before the check, so that with an empty list Update does not drive the widget of a
    // row that is gone.
    selectedInteractableButton = nullptr;
    if (rows.empty())
        return;
    // A rebuilt list can be shorter: index 7 with five rows is clamped to 4, the last row.
    const Ref<Engine::Button> row = rows[Engine::Clamp(currentSelectedIndex, 0, std::ssize(rows) - 1)];
    RemapInputHelper::SetCurrentSelectedSceneObject(row->Owner());
    selectedInteractableButton = InteractableButtonOf(*row);
}

void StateOptionsBase::PopulateButton(const std::shared_ptr<SettingsButton>& setting, Engine::Button& row) {
    View::PopulateButton(*setting, row);
    const Ref<UIInteractableButton> widget = InteractableButtonOf(row);
    if (!widget)
        return;
    // OnPopulation comes before the listener, so the listener binds a widget that is already
    // populated.
    widget->OnPopulation();
    if (setting->modelListenerFunc)
        setting->modelListenerFunc(widget->model, row);
}

void StateOptionsBase::OnSubmit(const std::shared_ptr<SettingsButton>& setting, Engine::Button&) {
    if (IsInteractive() && setting->submit)
        setting->submit();
}

void StateOptionsBase::OnSelectButton(const std::shared_ptr<SettingsButton>& setting, Engine::Button& row) {
    if (!IsInteractive())
        return;
    // Compares pointers, so two settings with equal labels stay apart; the third entry gives 2.
    currentSelectedIndex = std::ranges::find(settingsButtons, setting) - settingsButtons.begin();
    selectedInteractableButton = InteractableButtonOf(row);
}

void StateOptionsBase::SetButtonEvents(ButtonWithEvents& button, Action action) {
    button.onClick.Clear();
    button.onClick.Add(this, [object = Ref<Engine::SceneObject>(button.Owner()), action] {
        action();
        // The action may have moved the selection, so it is dropped only if this button still
        // holds it.
        if (RemapInputHelper::GetCurrentSelectedObject() == object)
            RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    });
}

Ref<UIInteractableButton> StateOptionsBase::InteractableButtonOf(const Engine::Button& row) {
    // Null when the row has no SettingsMenuItem or the item has no widget, so the result needs a
    // check before use.
    const Ref<SettingsMenuItem> item = row.Owner().GetComponent<SettingsMenuItem>();
    return item ? item->interactableButton : nullptr;
}

} // namespace Vornhalt::Tovrask
