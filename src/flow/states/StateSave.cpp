/*
 * Writes the profile on entry and leaves through onSavingDone, either after a successful write or
 * when the player gives up. A failed write brings up the failure view and sets
 * waitingForUserInput, and from then on Update polls for the answer. Trying again goes back
 * through Save and OnSaveComplete, as often as the player likes.
 */
#include "flow/states/StateSave.h"

#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "services/saves/UserDataWindows.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/StatusViews.h"

namespace Vornhalt::Tovrask {

StateSave::StateSave(UserData& dataToSave, Action onSavingDone)
    : dataToSave(dataToSave), onSavingDone(std::move(onSavingDone)) {}

Routine StateSave::PreloadRoutine() {
    return LoadOrGetModule(menuModule);
}

void StateSave::Update() {
    if (!waitingForUserInput)
        return;
    const ViewNotice::Answer tapped = FailureView().TakeTappedAnswer();
    // Tested first, so if OK and Cancel arrive in the same update, the save is tried again.
    if (tapped == ViewNotice::Answer::Ok || RemapInputHelper::GetButtonUpAll(RemapInputHelper::ActionIdOk)) {
        // Lowered before the save starts: a failure reported from within the call would raise it
        // again, and that must not be overwritten. The failure view stays up until a save
        // succeeds.
        waitingForUserInput = false;
        Save();
    } else if (tapped == ViewNotice::Answer::Cancel ||
               RemapInputHelper::GetButtonUpAll(RemapInputHelper::ActionIdCancel)) {
        waitingForUserInput = false;
        // Going on without saving drops the mark for unsaved changes; the data itself is not
        // touched here.
        dataToSave->isDirty = false;
        HideFailedSave();
        onSavingDone();
    }
}

void StateSave::GotoStateTitle() {
    if (!dataToSave || !dataToSave->IsBuzy())
        ApplicationState::GotoStateTitle();
}

void StateSave::Save() {
    dataToSave->Save({this, &StateSave::OnSaveComplete});
}

void StateSave::OnSaveComplete(bool success) {
    if (!success)
        return ShowFailedSave();
    HideFailedSave();
    onSavingDone();
}

void StateSave::ShowFailedSave() {
    FailureView().TellWhy(UserDataWindows::WhatStoppedTheLastSave());
    FailureView().TransitionIn();
    waitingForUserInput = true;
}

void StateSave::HideFailedSave() {
    FailureView().TransitionOutDirectly();
}

ViewSaveFailed& StateSave::FailureView() const {
    return *menuModule->GetSceneRoot<MenuSceneRoot>()->viewSaveFailed;
}

} // namespace Vornhalt::Tovrask
