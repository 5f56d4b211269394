#pragma once

#include "flow/states/StateModalDialog.h"

#include <string>

namespace Vornhalt {
class UIConfirmDialog;
}

namespace Vornhalt::Tovrask {

/// Asks one yes-or-no question in the confirm dialog of the state that opened it. No and Cancel both run the
/// No action; Cancel goes back to the state that asked, the answers go on to the next state.
class StateOptionsConfirm final : public StateModalDialog {
public:
    using Answer = Callback<void(StateOptionsConfirm&)>;

    /// The answer has the dialog change state by itself; the openers that wait for a save clear
    /// `AutomaticChangeState` and call `GotoNextState` themselves.
    StateOptionsConfirm(std::shared_ptr<GameSession> session, Ref<UIConfirmDialog> confirmDialog,
                        std::shared_ptr<ApplicationState> currentState,
                        std::shared_ptr<ApplicationState> nextState, Answer onConfirm, Answer onDeny,
                        std::string dialogStringId, Action onConfirmEnd = nullptr);

    void Begin() override;
    void Update() override;
    void End() override;
    void GotoStateTitle() override;

    void GotoNextState() override;
    void GotoPreviousState();
    /// Whether Yes or No was answered, as against leaving by Cancel.
    bool HasGottenResponse() const { return hasGottenResponse; }

    /// Yes is selected first when true, No when false.
    bool DefaultSelectedOptionIsConfirm = false;

protected:
    void OnConfirm() override;
    void OnCancel() override;

private:
    void OnDeny();
    void OnChangingState();
    bool IsTooEarly() const;

    std::string dialogStringId;
    /// Run whenever it changes state through its own answers.
    Action onConfirmEnd;
    /// Each runs at most once.
    Answer onConfirm;
    Answer onDeny;
    std::shared_ptr<ApplicationState> previousState;
    Ref<UIConfirmDialog> confirmDialog;
    bool hasGottenResponse = false;
    /// So that the press that opened the question does not also answer it.
    int disableInputUntilFrame;
};

} // namespace Vornhalt::Tovrask
