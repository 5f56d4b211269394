#pragma once

#include "flow/states/StateMenuModuleBase.h"
#include "framework/chains/ChainReaction.h"
#include "ui/multiplayer/UIMPPlayerSlot.h"
#include "ui/songs/SongMenuItem.h"

#include <unordered_map>

namespace Engine {
class Button;
class Controller;
} // namespace Engine

namespace Vornhalt {
class ButtonWithEvents;
class PlayerSetting;
class UIPlayerJoinMenu;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

/// Two to four players on one screen: each joins with a controller of their own, the first picks the song,
/// everybody picks a difficulty and gets ready, and then the game starts in split screen.
class StateSelectSongMultiplayer final : public StateMenuModuleBase {
public:
    using SlotState = UIMPPlayerSlot::State;

    /// With `animateIn` the rows come in one by one, after `inDelay` seconds.
    StateSelectSongMultiplayer(std::shared_ptr<GameSession> gameSession, float inDelay, bool animateIn,
                               bool fromLeft, bool fadeIn);

    void Begin() override;
    void Update() override;
    void End() override;

    /// Joins a player with the controller, in a free slot.
    void Join(Ref<Engine::Controller> controller, SlotState slotState);
    void Leave(std::shared_ptr<PlayerSetting> player);
    void LeaveDisconnectedJoinedPlayers();
    /// "Select" or "Back", for the first player.
    void OnClickedWithMouse(const std::string& action);
    /// The join panel's slot of the player, or -1.
    int GetSlotIndexFromPlayer(const PlayerSetting& player) const;

    /// The row that is highlighted, on this visit and the next.
    static int SelectedSongButtonIndex();

private:
    UIPlayerJoinMenu& JoinMenu() const;
    void OnControllerDisconnected(Engine::Controller& controller);
    void ShowPlayersComingBack();
    void DisableSingleplayerSpecificViews();
    void ShowHints();

    std::vector<Ref<Engine::Button>> PopulateList();
    void PopulateButton(Ref<LevelDefinition> level, Engine::Button& row);
    /// No separator divides the songs.
    std::vector<Ref<Engine::SceneObject>>
    AddSeparatorsInSongList(const std::vector<Ref<Engine::Button>>& rows);
    void OnSelect(Ref<LevelDefinition> level, Engine::Button& row);
    void OnSubmit(Ref<LevelDefinition> level, Engine::Button& row);
    void SelectCurrentLevelButton();

    bool IsReadyToStart() const;
    void UpdateSlot(int slot);
    void UpdateDifficultySelection(int slot, bool isOk, bool isCancel);
    void JoinWithSystemPlayersController();
    void BackToSongSelect(int slot);
    void UpdateShipSteering(int slot);

    void GotoGame();
    void ExitToMainMenu();
    Routine ExitToMainMenuAtEndOfFrame();

    const float inDelay;
    const bool animateIn;
    const bool fromLeft;
    const bool fadeIn;

    ChainReaction chain;
    bool isInteractable = false;
    std::unordered_map<Ref<Engine::Button>, SongMenuItemData> songMenuItems;
    /// Row for row.
    std::vector<Ref<LevelDefinition>> levelDefinitions;
    std::vector<Ref<ButtonWithEvents>> buttonsWithEvents;
    bool isGoingBackToMainMenu = false;
    bool isGoingToGame = false;
};

} // namespace Vornhalt::Tovrask
