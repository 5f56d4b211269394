/*
 * Opens the settings view's small picker with one row for each text, at a position taken when the
 * state was built, and closes it again in `End`. A chosen row goes straight to `OnSubmit`, while
 * the picker's cancel event and the "Back" indicator both end in `OnCancelClicked`. Neither path
 * changes the state here, so leaving is up to the two callbacks.
 */
#include "flow/states/options/StateSelectGenericSmallList.h"

#include "engine/ui/graphics/Text.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/results/ViewGameResults.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/widgets/list/UIList.h"
#include "ui/widgets/list/UISettingsList.h"

namespace Vornhalt::Tovrask {
namespace {

glm::vec3 MarkerPosition(const Engine::Component& sourceButton) {
    // Inactive children count too, so a marker that is switched off still sets the place.
    const Ref<UIMarker> marker =
        sourceButton.Owner().GetComponentInChildren<UIMarker>(Engine::Inactive::Include);
    return (marker ? marker->Transform() : sourceButton.Transform()).Position();
}

} // namespace

// The position is copied here, so `Begin` does not need the button any more.
StateSelectGenericSmallList::StateSelectGenericSmallList(std::shared_ptr<GameSession> session,
                                                         std::vector<std::string> list,
                                                         Engine::Component& sourceButton, Submit OnSubmit,
                                                         Action CancelAction)
    : StateMenuModuleBase(std::move(session)),
      sourceButtonPosition(MarkerPosition(sourceButton)),
      CancelAction(std::move(CancelAction)),
      OnSubmit(std::move(OnSubmit)),
      list(std::move(list)) {}

void StateSelectGenericSmallList::Begin() {
    StateMenuModuleBase::Begin();
    viewSettingsMenu->SetActive(true);
    UIList& picker = *viewSettingsMenu->listItemSmall;
    picker.Owner().SetActive(true);
    // Registered under `this`, which lets `End` remove this handler and no other.
    picker.EventCancel.Add(this, [this](UIList&, Engine::SceneObject&) { OnCancelClicked(); });
    const auto fill = [](const std::string& text, Engine::Button& row) {
        row.Owner().GetComponentInChildren<Engine::Text>(Engine::Inactive::Include)->SetString(text);
    };
    const UIList::Rows& rows = picker.Populate<std::string>(list, fill, OnSubmit, nullptr);
    View::OutInstantly(picker, false);
    View::In(picker, false, 0);
    picker.Transform().SetPosition(sourceButtonPosition);
    // Needs a first row, which is why the list must not be empty.
    rows.at(0)->Select();
    viewSettingsMenu->inputIndicators->Populate(menuModule->GetInputIndicators({"Select", "Back"}),
                                                {this, &StateSelectGenericSmallList::OnClickedWithMouse});
}

void StateSelectGenericSmallList::End() {
    StateMenuModuleBase::End();
    UIList& picker = *viewSettingsMenu->listItemSmall;
    picker.EventCancel.RemoveAll(this);
    View::Out(picker, false, 0);
    menuSceneRoot->viewGameResults->TransitionOutDirectly();
    menuSceneRoot->viewGameResultsLandscape->TransitionOutDirectly();
    // After this a late cancel finds no action and does nothing.
    CancelAction = nullptr;
}

void StateSelectGenericSmallList::OnClickedWithMouse(const std::string& action) {
    if (action == "Back")
        OnCancelClicked();
}

void StateSelectGenericSmallList::OnCancelClicked() {
    // The member is emptied before the call, so a second cancel from inside the action does
    // nothing. The action itself lives in a temporary until it returns, even if it leads to `End`,
    // which clears the member.
    if (CancelAction)
        std::exchange(CancelAction, nullptr)();
}

} // namespace Vornhalt::Tovrask
