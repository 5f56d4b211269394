#pragma once

#include "framework/application/ApplicationState.h"

namespace Vornhalt::Tovrask {

class GameSession;

/// The first state of every run: starts the session and the sound behind the splash, then loads the profile.
class StateBoot final : public Applications::ApplicationState {
public:
    /// Given a state, which brings its own session, it goes there instead of to the menus.
    explicit StateBoot(std::shared_ptr<ApplicationState> nextState = nullptr)
        : nextStateOnlyInEditor(std::move(nextState)) {}

    /// Where a loaded profile leads: the main menu, for a newcomer by way of the choice of language.
    static std::shared_ptr<ApplicationState> FirstMenu(const std::shared_ptr<GameSession>& session);
    static Routine WaitForSplash();

    Routine PreloadRoutine() override;
    void Begin() override;
    void GotoStateTitle() override {}

private:
    std::shared_ptr<ApplicationState> nextStateOnlyInEditor;
    std::shared_ptr<GameSession> gameSession;
};

} // namespace Vornhalt::Tovrask
