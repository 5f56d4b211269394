#pragma once

#include "framework/application/ApplicationState.h"
#include "framework/chains/ChainReaction.h"

namespace Vornhalt {
class EntityDatabase;
class LevelSceneRoot;
class MenuModule;
class MenuSceneRoot;
class MusicDefinition;
class PlayerSetting;
} // namespace Vornhalt

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt::Modules {
namespace AudioModules {
class AudioModule;
class AudioRoot;
} // namespace AudioModules
namespace DioramaModules {
class DioramaModule;
}
namespace HUDModules {
class HUDModule;
}
namespace LevelModules {
class LevelModule;
}
namespace MusicSyncModules {
class MusicSyncModule;
}
} // namespace Vornhalt::Modules

namespace Vornhalt::Tovrask {

class GameSession;
class Player;

/// Plays one song. The pause and the results keep this same object and come back to it, to resume or to
/// replay. StateGamePreload.cpp loads the song, StateGameSetup.cpp puts the players on the track, and
/// StateGame.cpp runs it.
class StateGame final : public Applications::ApplicationState {
public:
    /// Whether a song is on, rather than paused or over.
    static bool IsInGameState();

    explicit StateGame(std::shared_ptr<GameSession> session);
    ~StateGame() override;

    Routine PreloadRoutine() override;
    void Begin() override;
    void End() override;
    void Update() override;
    void OnApplicationPaused(bool paused) override;
    /// Only pauses: the pause state is the way out.
    void GotoStateTitle() override;

    void GotoGamePause(std::shared_ptr<PlayerSetting> player);
    void GotoGameResults();
    /// Puts everything back, so that entering the state again replays the song.
    void ResetGame();

    void DeactivateSceneRoot();
    /// Stops the rumble and resets the light of every player's pad.
    void QuietenControllers() const;
    /// Takes the objects that left the level at their start back into it, so that they go with it.
    static void GatherStrayObjects(LevelSceneRoot& level);
    /// Disposes of every player's track.
    void DisposeTracks();
    void ToggleAutoPilot();

    /// In slot order; empty before the first set-up.
    const std::vector<Ref<Player>>& Players() const { return players; }

    /// Each is called once: when the song starts, and when it is over.
    Action OnStartGame;
    Action OnEndGame;
    /// Called with true when the game is held for its pause menu, and with false when it goes on again.
    std::function<void(bool isHeld)> OnHold;

    // Set by the preload.
    Ref<LevelSceneRoot> levelSceneRoot;
    Ref<Modules::AudioModules::AudioRoot> audioSceneRoot;
    Ref<EntityDatabase> entityDatabase;
    Ref<Modules::HUDModules::HUDModule> hudModule;

private:
    MenuSceneRoot& Menu() const;
    Ref<MusicDefinition> Song() const;
    std::shared_ptr<StateGame> Self();

    Routine LoadMusicIfNotSameAsLoaded();
    Routine LoadSceneIfNotSameAsLoaded(std::string sceneName);
    Routine FadeOutLoadingImage(float duration);
    void ShowSceneProgress(std::string label);

    void BeginForRealz();
    /// Back to the songs, when the level's scene could not be loaded and there is nothing to play.
    void LeaveUnplayableSong();
    void ReportPresence() const;
    void SwitchMultiplayerObjects() const;
    void QueueReveal();
    void ShowSongInformation() const;

    void SetupGame();
    void SetupSongClock();
    void CreatePlayers();
    void CoverEmptyQuarter() const;
    void AssignModesToPlayer(Player& player);
    void StartZones() const;
    void StartPlayers() const;

    void StartSong();
    void PauseSong();
    /// Pauses once, for the last player who asks in this update, or for `owner` when no one does.
    void CheckPauseRequests(std::shared_ptr<PlayerSetting> owner);
    /// A press of pause asks always; a lost controller only while nobody has asked yet in this update, for a
    /// request before it has ended the game already.
    bool IsAskingForPause(const PlayerSetting& player, bool hasNobodyAskedYet) const;
    void OnSongComplete() { GotoGameResults(); }

    std::shared_ptr<GameSession> gameSession;
    Ref<MenuModule> menuModule;
    Ref<Modules::MusicSyncModules::MusicSyncModule> musicSyncModule;
    Ref<Modules::AudioModules::AudioModule> audioModule;
    Ref<Modules::DioramaModules::DioramaModule> dioramaModule;
    Ref<Modules::LevelModules::LevelModule> levelModule;
    Callback<float()> sceneProgress;

    Ref<TimingWindow::MusicHandler> musicHandler;
    std::vector<Ref<Player>> players;
    ChainReaction chainReaction;
    bool hasBeenSetup = false;
    /// Until the level has been revealed.
    bool inTransition = true;
};

} // namespace Vornhalt::Tovrask
