#pragma once

#include "flow/session/PlayerSetting.h"

#include <vector>

namespace Vornhalt {
class ModesInTimeContainer;
}

namespace Vornhalt::Level {
class LevelManager;
}

namespace Vornhalt::Tovrask {

class LevelDefinition;

/// What the states hand on to each other from boot to exit: the players, the chosen level and the mode.
class GameSession : public Engine::Tracked {
public:
    static constexpr int MAX_PLAYERS = 4;

    /// A new session, which becomes the current one.
    static std::shared_ptr<GameSession> Create();
    /// Null before the first.
    static const std::shared_ptr<GameSession>& Current();
    static Event<>& OnCreated();

    GameSession(const GameSession&) = delete;

    /// In slot order.
    const std::vector<std::shared_ptr<PlayerSetting>>& Players() const { return players; }
    /// Null when nobody has joined.
    std::shared_ptr<PlayerSetting> FirstPlayer() const { return players.empty() ? nullptr : players.front(); }
    /// Throws when the session is full.
    std::shared_ptr<PlayerSetting> Join();
    /// The players after it move up.
    void Leave(std::shared_ptr<PlayerSetting> player);
    void LeaveAll();
    /// Clears every player's score before a song.
    void ResetAllPlayerGameSessions();

    /// A copy of the level's chart, for the caller to give an owner.
    Ref<ModesInTimeContainer> GetModes() const;

    /// Builds a track of the level for one player. The one before is not disposed: it is another player's.
    void ConstructLevelManager();
    /// Disposes the track that was built last, if any.
    void Dispose();

    Ref<LevelDefinition> levelDefinition;
    /// The track that was built last.
    std::shared_ptr<Level::LevelManager> levelManager;

    bool isSingleplayer = true;
    /// The game was started straight into a level by a developer.
    bool isInEditMode = false;
    bool isInFirstBoot = false;
    bool isInTutorial = false;
    /// The pause or the end of the song holds the game.
    bool isPauseState = false;

    /// The song time to start at, in edit mode with `devStartAtCustomTime`.
    double devStartSongAt = 0;
    bool devStartAtCustomTime = false;
    bool devSkipTierLoops = false;
    /// No achievements are awarded while it is set.
    bool devAutoPilot = false;

private:
    GameSession() = default;

    std::vector<std::shared_ptr<PlayerSetting>> players;
};

} // namespace Vornhalt::Tovrask
