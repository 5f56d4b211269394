/*
 * Puts a yes-or-no question and carries the result to the callbacks and the next state. Begin
 * hooks up the two buttons; an answer sets hasGottenResponse, runs its callback and goes on, while
 * cancel returns to previousState with the flag unset. End reads the flag and runs the No callback
 * when nothing was answered. GotoNextState and GotoPreviousState both unhook the buttons before
 * they change state.
 */
#include "flow/states/options/StateOptionsConfirm.h"

#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "flow/session/MenuHelpers.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "ui/widgets/UIConfirmDialog.h"

namespace Vornhalt::Tovrask {

StateOptionsConfirm::StateOptionsConfirm(std::shared_ptr<GameSession> session,
                                         Ref<UIConfirmDialog> confirmDialog,
                                         std::shared_ptr<ApplicationState> currentState,
                                         std::shared_ptr<ApplicationState> nextState, Answer onConfirm,
                                         Answer onDeny, std::string dialogStringId, Action onConfirmEnd)
    : StateModalDialog(std::move(session), std::move(nextState)),
      dialogStringId(std::move(dialogStringId)),
      onConfirmEnd(std::move(onConfirmEnd)),
      onConfirm(std::move(onConfirm)),
      onDeny(std::move(onDeny)),
      previousState(std::move(currentState)),
      confirmDialog(confirmDialog),
      disableInputUntilFrame(Engine::Time::Frame() + 1) {
    AutomaticChangeState = true;
}

void StateOptionsConfirm::Begin() {
    StateMenuModuleBase::Begin();
    confirmDialog->yesButton->onClick.Add(this, &StateOptionsConfirm::OnConfirm);
    confirmDialog->noButton->onClick.Add(this, &StateOptionsConfirm::OnDeny);
    confirmDialog->ShowDialog(ApplicationSession::Current().GetString(dialogStringId),
                              DefaultSelectedOptionIsConfirm);
    hasGottenResponse = false;
}

void StateOptionsConfirm::Update() {
    StateMenuModuleBase::Update();
    if (RemapInputHelper::GetButtonDownAll(RemapInputHelper::ActionIdCancel))
        OnCancel();
}

void StateOptionsConfirm::End() {
    StateMenuModuleBase::End();
    // onDeny is emptied before it is called, so it cannot run a second time, even if the callback
    // causes this code to be entered again.
    if (!hasGottenResponse && onDeny)
        std::exchange(onDeny, nullptr)(*this);
    confirmDialog->HideDialog();
}

void StateOptionsConfirm::GotoStateTitle() {
    // nextState is made current first, so that it handles the way to the title itself.
    ChangeState(nextState);
    nextState->GotoStateTitle();
}

void StateOptionsConfirm::GotoNextState() {
    OnChangingState();
    StateModalDialog::GotoNextState();
}

void StateOptionsConfirm::GotoPreviousState() {
    OnChangingState();
    ChangeState(previousState);
}

void StateOptionsConfirm::OnConfirm() {
    if (IsTooEarly())
        return;
    // Set before the callback, which may change state itself; End would otherwise take the
    // question for unanswered and run onDeny.
    hasGottenResponse = true;
    if (onConfirm)
        std::exchange(onConfirm, nullptr)(*this);
    StateModalDialog::OnConfirm();
}

void StateOptionsConfirm::OnDeny() {
    if (IsTooEarly())
        return;
    hasGottenResponse = true;
    if (onDeny)
        std::exchange(onDeny, nullptr)(*this);
    MenuHelpers::RevertQualitySettingsChanges();
    MenuHelpers::RevertFramerateCapChanges();
    GotoNextState();
}

void StateOptionsConfirm::OnCancel() {
    if (!IsTooEarly())
        GotoPreviousState();
}

void StateOptionsConfirm::OnChangingState() {
    // The dialog belongs to the opening state's view, so handlers left on it would also react to
    // the next question shown there.
    confirmDialog->yesButton->onClick.Clear();
    confirmDialog->noButton->onClick.Clear();
    if (onConfirmEnd)
        onConfirmEnd();
}

bool StateOptionsConfirm::IsTooEarly() const {
    // For a dialog made in frame 100 the limit is 101: a press in frame 100 is ignored, one in
    // frame 101 counts.
    return Engine::Time::Frame() < disableInputUntilFrame;
}

} // namespace Vornhalt::Tovrask
