#pragma once

#include "flow/states/StateMenuModuleBase.h"

namespace Vornhalt::Tovrask {

/// Shows the credits until OK or Cancel is pressed or their hint is clicked.
class StateExtraCredits final : public StateMenuModuleBase {
public:
    /// `onNextState` changes state onwards, and runs at most once.
    StateExtraCredits(std::shared_ptr<GameSession> session, Action onNextState)
        : StateMenuModuleBase(std::move(session)), onNextState(std::move(onNextState)) {}

    void Begin() override;
    void Update() override;
    void End() override;

private:
    void OnNext();

    Action onNextState;
    /// Unscaled seconds.
    float interactiveAt = 0;
};

} // namespace Vornhalt::Tovrask
