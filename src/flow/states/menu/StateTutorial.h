#pragma once

#include "flow/states/StateMenuModuleBase.h"

namespace Vornhalt::Tovrask {

/// Shows the tutorial a page for each tap, and then the song selection. Entering it counts as finishing it.
class StateTutorial final : public StateMenuModuleBase {
public:
    using StateMenuModuleBase::StateMenuModuleBase;

    void Begin() override;
    void Update() override;
    void End() override;

private:
    void TurnPage();

    bool tutorialFinished = false;
};

} // namespace Vornhalt::Tovrask
