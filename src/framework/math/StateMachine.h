#pragma once

#include "framework/Vocabulary.h"

namespace Vornhalt::InCommon::StateMachines {

class IState;
using StatePointer = std::shared_ptr<IState>;

/// One state of a `StateMachine`.
class IState {
public:
    virtual ~IState() = default;

    virtual void Begin() = 0;
    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void End() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    /// Hands the state the means to replace itself.
    virtual void SetChangeState(Callback<void(StatePointer)> changeState) = 0;
};

/// A small general state machine. A state may replace itself from inside any of its own calls.
class StateMachine : public Engine::Tracked {
public:
    virtual void Update();
    virtual void FixedUpdate();

    /// Null leaves the machine without a state.
    void ChangeState(StatePointer state);
    const StatePointer& CurrentState() const { return currentState; }

    /// May put another state in the place of the one that is about to begin.
    Callback<StatePointer(StatePointer)> OnVerify = [](StatePointer state) { return state; };
    /// Each comes just before the state's own `Begin` or `End`.
    Callback<void(IState&)> OnBegin;
    Callback<void(IState&)> OnEnd;

protected:
    virtual StatePointer VerifyState(StatePointer state);

private:
    StatePointer currentState;
};

} // namespace Vornhalt::InCommon::StateMachines
