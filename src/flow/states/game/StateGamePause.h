#pragma once

#include "flow/states/StateMenuModuleBase.h"

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Vornhalt {
class PlayerSetting;
class UIList;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

class StateGame;

/// Holds a song still under the pause menu. It accepts one action in each visit; resuming counts down first.
class StateGamePause final : public StateMenuModuleBase {
public:
    StateGamePause(std::shared_ptr<StateGame> stateGame, std::shared_ptr<GameSession> session,
                   std::shared_ptr<PlayerSetting> player, int defaultSelectedItem = 0);

    void Begin() override;
    void End() override;
    void Update() override;
    void GotoStateTitle() override;

    /// Who asked for the pause.
    const std::shared_ptr<PlayerSetting>& PauseOwner() const { return pauseOwner; }

private:
    static constexpr float ResumingSeconds = 3;

    void HoldGame();
    void ShowMenu();
    void PopulateMenu();
    void SetPauseLabel(std::string_view text);
    void SetPauseButtonsActive(bool active);
    Engine::Transform& Holder() const;

    /// False too early in the visit and after another action; otherwise it shuts the others out.
    bool AcceptAction();
    void OnResume();
    /// Cancel on the menu resumes.
    void HandleEventCancel(UIList& list, Engine::SceneObject& item);
    void OnReplay();
    void OnSelectOptions();
    void OnQuit();
    void OnGotoResult();

    void ReturnToGame();
    void CleanupGame();

    std::shared_ptr<StateGame> stateGame;
    std::shared_ptr<PlayerSetting> pauseOwner;
    int defaultSelectedItem;
    /// In unscaled seconds.
    float interactiveAt = 0;
    /// The whole seconds on the title while resuming.
    float lastShownResumeDigit = 0;
    float resumingTimer = 0;
    bool isResuming = false;
    bool stateFirstBegin = true;
};

} // namespace Vornhalt::Tovrask
