#pragma once

#include "framework/application/ApplicationState.h"
#include "framework/chains/ChainReaction.h"

namespace Vornhalt {
class LevelSceneRoot;
}

namespace Vornhalt::Tovrask {

class GameSession;
class StateGame;

/// The two seconds between the end of a song and its results: the end shot, and a fade to black.
class StateGameEnd final : public Applications::ApplicationState {
public:
    StateGameEnd(std::shared_ptr<GameSession> session, std::shared_ptr<StateGame> stateGame);

    void Begin() override;
    void End() override { stateGame.reset(); }
    void Update() override;
    void GotoStateTitle() override;

private:
    void DoGotoGameResult();
    /// After the first-boot level: the intro video, then the main menu. The level goes once the video has
    /// loaded.
    void GotoIntroCutscene();
    /// Also after the state has ended.
    void CleanupGame();
    void DisposeLevel();

    std::shared_ptr<GameSession> gameSession;
    std::shared_ptr<StateGame> stateGame;
    Ref<LevelSceneRoot> levelSceneRoot;
    ChainReaction chain;
};

} // namespace Vornhalt::Tovrask
