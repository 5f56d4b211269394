#pragma once

#include "flow/states/StateMenuModuleBase.h"

#include <vector>

namespace Engine {
class Button;
}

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

    /// Leads to the multiplayer song selection. No row of the start list offers it.
    void SelectMultiplayer();
    /// Asks whether to quit the game, over the start view. No row of the start list offers it.
    void SelectQuit();

private:
    void SetupButtons();
    void FinishFirstBoot();
    void ShowView();
    void SelectSingleplayer();
    void SelectOptions();

    bool showLogoInTransition;
    /// `End` deactivates the start view.
    bool disableViewAtEnd = true;
    bool dontPlayIdleMusicOnBegin = false;
    /// The start list's, made by `SetupButtons`.
    std::vector<Ref<Engine::Button>> menuButtons;
};

} // namespace Vornhalt::Tovrask
