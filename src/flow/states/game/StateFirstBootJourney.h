#pragma once

#include "flow/states/StateMenuModuleBase.h"

#include <optional>

namespace Vornhalt {
class FBJSceneRoot;
}

namespace Vornhalt::Modules::FBJModules {
class FBJModule;
}

namespace Vornhalt::Tovrask {

class StateGame;

/// The first play of the game: one fixed level in which steering, the tiers and the roll are handed to the
/// player on a timetable while the level's own cutscene runs. Its first update hands over to the game, whose
/// start and end it then follows through two hooks; the game's end leads to the intro video and the main
/// menu.
class StateFirstBootJourney final : public StateMenuModuleBase {
public:
    // In seconds of game time after the song has started.
    static constexpr float inputUnlockTime = 15.75f;
    static constexpr float tierRaiseTime = 30;
    static constexpr float rollUnlockTime = 59;

    /// Marks the session as the first boot.
    explicit StateFirstBootJourney(std::shared_ptr<GameSession> gameSession);

    Routine PreloadRoutine() override;
    void Begin() override;
    void Update() override;

    /// The game that plays the level; unset until the first update.
    const std::shared_ptr<StateGame>& Game() const { return stateGame; }

private:
    void BeginForRealz();
    void OnStartGame();
    void OnEndGame();
    void OnCutsceneCompleted();
    void RemoveTimers();

    Ref<Modules::FBJModules::FBJModule> FBJModule;
    Ref<FBJSceneRoot> sceneRoot;
    std::shared_ptr<StateGame> stateGame;
    // Timers on game time: input, tier, roll.
    std::optional<int> delayHandle;
    std::optional<int> delayHandle2;
    std::optional<int> delayHandle3;
};

} // namespace Vornhalt::Tovrask
