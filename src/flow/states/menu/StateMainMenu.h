#pragma once

#include "flow/states/StateMenuModuleBase.h"

namespace Vornhalt::Tovrask {

/// The hub of the game, which leads to play and to the options. It begins again after the options and after
/// saving a changed profile.
class StateMainMenu final : public StateMenuModuleBase {
public:
    /// With `showLogoInTransition`, the first `Begin` brings the logo in out of a white screen.
    StateMainMenu(std::shared_ptr<GameSession> session, bool showLogoInTransition)
        : StateMenuModuleBase(std::move(session)), showLogoInTransition(showLogoInTransition) {}

    void Begin() override;
    void Update() override;
    void End() override;

private:
    void SetupButtons();
    void FinishFirstBoot();
    void ShowView();
    void SelectSingleplayer();
    void SelectOptions();

    bool showLogoInTransition;
    bool dontPlayIdleMusicOnBegin = false;
};

} // namespace Vornhalt::Tovrask
