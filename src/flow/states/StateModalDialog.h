#pragma once

#include "flow/states/StateMenuModuleBase.h"

namespace Vornhalt::Tovrask {

/// Base of the menu states that ask one question and then go on to a given state.
class StateModalDialog : public StateMenuModuleBase {
public:
    StateModalDialog(std::shared_ptr<GameSession> session, std::shared_ptr<ApplicationState> nextState)
        : StateMenuModuleBase(std::move(session)), nextState(std::move(nextState)) {}

    /// Whether either answer leaves at once.
    bool AutomaticChangeState = false;

protected:
    virtual void OnCancel() { LeaveIfAutomatic(); }
    virtual void OnConfirm() { LeaveIfAutomatic(); }
    virtual void GotoNextState() { ChangeState(nextState); }

    std::shared_ptr<ApplicationState> nextState;

private:
    void LeaveIfAutomatic() {
        if (AutomaticChangeState)
            GotoNextState();
    }
};

} // namespace Vornhalt::Tovrask
