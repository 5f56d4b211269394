#pragma once

#include "flow/states/StateMenuModuleBase.h"

namespace Vornhalt::Tovrask {

/// Loads the profile at the first input. When that fails, the player can try again or start afresh.
class StateTitleMenu final : public StateMenuModuleBase {
public:
    /// With `signsInAtOnce` it does not wait for that input.
    explicit StateTitleMenu(std::shared_ptr<GameSession> session, bool signsInAtOnce = false)
        : StateMenuModuleBase(std::move(session)), signsInAtOnce(signsInAtOnce) {}

    Routine PreloadRoutine() override;
    void Begin() override;
    void Update() override;
    void End() override;
    void GotoStateTitle() override {}

private:
    void SignInUser();
    void StartAfresh();
    void TryGotoNextState();

    bool signsInAtOnce;
    /// In real seconds.
    float interactiveAt = 0;
    bool gotoNextState = false;
};

} // namespace Vornhalt::Tovrask
