/*
 * Runs one state at a time and, on a change, ends the old state before the new one is verified and
 * begun.
 */
#include "framework/math/StateMachine.h"

namespace Vornhalt::InCommon::StateMachines {

void StateMachine::Update() {
    // The local copy keeps the state alive until its call returns, even if it replaces itself
    // meanwhile.
    if (const StatePointer state = currentState)
        state->Update();
}

void StateMachine::FixedUpdate() {
    if (const StatePointer state = currentState)
        state->FixedUpdate();
}

void StateMachine::ChangeState(StatePointer state) {
    if (const StatePointer ending = currentState) {
        OnEnd(*ending);
        ending->End();
    }
    currentState = VerifyState(std::move(state));
    if (const StatePointer beginning = currentState) {
        OnBegin(*beginning);
        beginning->Begin();
    }
}

StatePointer StateMachine::VerifyState(StatePointer state) {
    StatePointer verified = OnVerify(std::move(state));
    // Set before `Begin`, so that a state can already switch from there.
    if (verified)
        verified->SetChangeState({this, &StateMachine::ChangeState});
    return verified;
}

} // namespace Vornhalt::InCommon::StateMachines
