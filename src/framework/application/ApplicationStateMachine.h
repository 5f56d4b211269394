#pragma once

#include "framework/Vocabulary.h"

#include <memory>

namespace Vornhalt::ChainReactions {
class ChainReaction;
}

namespace Vornhalt::Applications {

class ApplicationLoadState;
class ApplicationState;

/// Holds the current state and changes it. A change completes inside the call unless something has to be
/// loaded, in which case a loading state finishes it over the next updates.
class ApplicationStateMachine : public Engine::Tracked {
public:
    using VerifyFunction = Callback<std::shared_ptr<ApplicationState>(std::shared_ptr<ApplicationState>)>;

    ApplicationStateMachine();

    virtual void Update();
    /// May be called from inside any operation of the current state, its `Begin` included.
    void ChangeState(std::shared_ptr<ApplicationState> nextState);

    const std::shared_ptr<ApplicationState>& CurrentState() const { return currentState; }

    /// May put another state in place of each one that is asked for.
    VerifyFunction OnVerify;
    Callback<std::shared_ptr<ApplicationLoadState>()> CreateLoadState;

private:
    static bool NeedsPreloading(const std::shared_ptr<ApplicationState>& prevState,
                                const std::shared_ptr<ApplicationState>& newState,
                                ChainReactions::ChainReaction& chain);
    void Bind(ApplicationState& state);
    void Enter(std::shared_ptr<ApplicationState> state);

    std::shared_ptr<ApplicationState> currentState;
};

} // namespace Vornhalt::Applications
