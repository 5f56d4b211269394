#pragma once

#include "flow/states/StateMenuModuleBase.h"
#include "framework/chains/ChainReaction.h"
#include "ui/songs/SongMenuItem.h"

#include <unordered_map>

namespace Engine {
class Button;
}

namespace Vornhalt {
class PlayerSetting;
namespace Services {
class IHighscoreService;
}
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

/// One player picks a song from a list with a row for each song and difficulty: a first press plays its
/// preview, and a second starts it.
class StateSelectSongSingleplayer final : public StateMenuModuleBase {
public:
    /// With `animateIn` the rows come in one by one, after `inDelay` seconds.
    StateSelectSongSingleplayer(std::shared_ptr<GameSession> gameSession, float inDelay, bool animateIn,
                                bool fromLeft, bool fadeIn);

    void Begin() override;
    void Update() override;
    void End() override;

private:
    PlayerSetting& FirstPlayer() const;
    void JoinOnePlayer();
    void UnlockNextWorld();
    void ShowView();
    /// Shows the hints and takes presses; gives the time for the screen to fade in.
    float BeginSingleplayer(float fadeInDuration);
    /// Takes the service on first use.
    bool AreHighscoresEnabled();

    void PopulateList();
    void PopulateButton(Ref<LevelDefinition> level, Difficulty difficulty, Engine::Button& row);
    void DelayInteractableAtTime(float delay);
    void EnableSongListNavigation();
    void ReadKeysWithoutFocus();
    void OnSubmit(Ref<LevelDefinition> level, Difficulty difficulty, Engine::Button& row);
    void SelectSong(Ref<LevelDefinition> level, Engine::Button& row);
    void OnClickedWithMouse(const std::string& action);

    void StepDifficulty(int direction);
    void CycleDifficulty();
    void StoreDifficulty();
    void UpdateDifficultyAndChangeLabel(int direction);
    void UpdateDifficultyAndLabel();
    Routine DifficultyRoutine(int direction);
    /// A wave of light over the rows, out from the selected one.
    void FlashSongs();
    Routine FlashRoutine(int selectedIndex);

    void ToggleHighscores();
    void OpenHighscores();
    void ScheduleHighscoreStep(float delay, Action step);

    void GotoGame();
    void ExitToMainMenu();
    void SelectOptions();
    void LeaveView();

    const float inDelay;
    const bool animateIn;
    const bool fromLeft;
    const bool fadeIn;

    ChainReaction chain;
    std::vector<Ref<Engine::Button>> buttons;
    std::unordered_map<Ref<Engine::Button>, SongMenuItemData> songMenuItems;
    /// The row that was pressed last, and its level.
    Ref<Engine::Button> currentButton;
    Ref<LevelDefinition> selectedLevelDefinition;
    /// The row shown as selected.
    Ref<SongMenuItem> currentSelectedSongMenuItem;

    bool isInteractable = false;
    bool isGoingBackToMainMenu = false;
    /// The unscaled time from which keys and pads move through the list.
    float interactableAtTime = 0;
    std::optional<int> interactableResetHandler;
    std::optional<int> highscoreDelayHandle;
    Engine::RoutineHandle flashRoutine;
    Services::IHighscoreService* highscoreService = nullptr;
};

} // namespace Vornhalt::Tovrask
