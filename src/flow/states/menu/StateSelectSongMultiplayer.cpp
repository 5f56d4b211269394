/*
 * Lets several players join on their own controllers, while the first player picks a song and
 * everybody sets a difficulty. Each slot of the join menu has its own state, which `UpdateSlot`
 * moves along from that player's buttons; the list itself reports through `OnSelect` and
 * `OnSubmit`, and mouse clicks on the hints act for the first player. Once at least two players
 * are ready and a song is set, `GotoGame` queues the way out on `chain`, which `Update` advances.
 * Navigation of the list is on only while the first player is choosing a song, and `End` gives it
 * back to the other menus.
 */
#include "flow/states/menu/StateSelectSongMultiplayer.h"

#include "audio/AudioModule.h"
#include "audio/song/MusicDefinition.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelCollectionModule.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/SongOrder.h"
#include "flow/states/menu/StateMainMenu.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/DeveloperStates.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapInputHelper.h"
#include "input/RemapJoystickAssigner.h"
#include "input/RemapMenuNavigationHandler.h"
#include "ui/highscores/HighScoreManager.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/multiplayer/UIPlayerJoinMenu.h"
#include "ui/songs/UISongList.h"
#include "ui/views/ViewGameLoading.h"
#include "ui/views/ViewSongMenu.h"
#include "ui/widgets/MenuSound.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"
#include "ui/widgets/list/UIScrollableElement.h"
#include "ui/widgets/selection/UISelectedColor.h"
#include "world/dioramas/DioramaModule.h"
#include "world/dioramas/DioramaScene.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::Button;
using ControlMode = RemapMenuNavigationHandler::ControlMode;
using State = UIMPPlayerSlot::State;

// Seconds.
constexpr float mixerTime = 1;
constexpr float loadingMixerTime = 2;
constexpr float fadeInTime = 0.5f;
constexpr float previewFadeTime = 0.3f;
/// From everybody being ready to the loading screen, on the game clock.
constexpr float startDelay = 2.75f;
/// The mark that stays on the chosen song's row.
constexpr Color chosenRowColor{1, 1, 1, 0.15f};

std::shared_ptr<Applications::ApplicationState> MultiplayerSongSelection() {
    return std::make_shared<StateSelectSongMultiplayer>(GameSession::Create(), 0, true, false, true);
}

const bool isListed = Applications::DeveloperStates::Add(
    "multiplayer", "Two to four players join on their own pads and play a song in split screen",
    MultiplayerSongSelection);

/// Kept from one visit to the next, and shared with nothing else.
struct HighlightedRow {
    int index = 0;
};

// Returns a reference, so that `OnSelect` can write the index that the next visit starts from.
int& selectedSongButtonIndex() {
    return Engine::Global<HighlightedRow>().index;
}

} // namespace

StateSelectSongMultiplayer::StateSelectSongMultiplayer(std::shared_ptr<GameSession> gameSession,
                                                       float inDelay, bool animateIn, bool fromLeft,
                                                       bool fadeIn)
    : StateMenuModuleBase(std::move(gameSession)),
      inDelay(inDelay),
      animateIn(animateIn),
      fromLeft(fromLeft),
      fadeIn(fadeIn) {}

int StateSelectSongMultiplayer::SelectedSongButtonIndex() {
    return selectedSongButtonIndex();
}

void StateSelectSongMultiplayer::Begin() {
    StateMenuModuleBase::Begin();
    AudioModule::AudioProvider().SetSnapshot("PreviewMusicMixer", "Default", mixerTime);
    isGoingBackToMainMenu = false;
    isGoingToGame = false;
    gameSession->isInEditMode = false;
    // Whoever enters it, the song is played by several.
    gameSession->isSingleplayer = false;
    // The handler is bound to this state, so `End` has to remove it.
    RemapJoystickAssigner::OnControllerDisconnected() = {
        this, &StateSelectSongMultiplayer::OnControllerDisconnected};

    ViewSongMenu& view = *viewSongMenu;
    view.SetActive(true);
    view.multiplayerPanel->Owner().SetActive(true);
    JoinMenu().ResetState();
    // Comes before the test for players: if every controller has gone since the last song, the
    // menu starts afresh instead of showing absent players.
    LeaveDisconnectedJoinedPlayers();
    if (!gameSession->Players().empty()) {
        ShowPlayersComingBack();
    } else {
        gameSession->LeaveAll();
        // Whoever used a controller last becomes the first player. The loop below starts at 1 and
        // leaves slot 0 to them.
        Join(ControlTypeHelper::GetLastUsedControllerAll(), State::SongSelect);
        for (int slot = 1; slot < UIPlayerJoinMenu::slotCount; ++slot)
            JoinMenu().SetSlotState(slot, State::WaitingToJoin, true);
    }
    DisableSingleplayerSpecificViews();

    // The list is filled from this vector, and `OnClickedWithMouse` uses one index for both levels
    // and buttons, so the two must keep the same order.
    levelDefinitions = LevelsInListOrder(*levelCollectionModule);
    // `PopulateButton` does not overwrite an existing entry, so an old one would keep a row tied
    // to its former level.
    songMenuItems.clear();
    buttonsWithEvents.clear();
    for (const Ref<Button>& row : PopulateList())
        buttonsWithEvents.push_back(row.As<ButtonWithEvents>());

    view.TransitionOutDirectlyDontDisable();
    view.TransitionIn(fromLeft);
    if (animateIn) {
        View::OutInstantly(*view.songList, fromLeft);
        View::In(*view.songList, fromLeft, inDelay);
    }
    // Needs `buttonsWithEvents` filled, since the remembered index is looked up there.
    SelectCurrentLevelButton();
    ApplicationSession::Current().GameSystem().SetPresence_SplitscreenMenu();
    ShowHints();

    JoinMenu().TransitionIn(*gameSession);
    if (fadeIn)
        menuSceneRoot->FadeInBlack(fadeInTime);
    // Set last, so clicks, submits and slot input are ignored until the menu is complete.
    isInteractable = true;
}

void StateSelectSongMultiplayer::Update() {
    StateMenuModuleBase::Update();
    // Advanced before the check below, so queued steps do not depend on the menu taking input.
    chain.Update();
    if (!isInteractable)
        return;
    // While everybody stays ready, this branch is taken on every frame. `GotoGame` acts only once,
    // and the return keeps slot input and new players out.
    if (IsReadyToStart())
        return GotoGame();
    for (int slot = 0; slot < UIPlayerJoinMenu::slotCount; ++slot)
        UpdateSlot(slot);
    // Comes after the slots, so a player who joins now is not handled by `UpdateSlot` before the
    // next frame.
    JoinWithSystemPlayersController();
}

void StateSelectSongMultiplayer::End() {
    StateMenuModuleBase::End();
    isInteractable = false;
    JoinMenu().ResetState();
    RemapJoystickAssigner::OnControllerDisconnected() = nullptr;
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    // Submitting a song or losing the first player turns navigation off, and without this the next
    // menu would stay without it.
    RemapMenuNavigationHandler::EnableNavigation(true);
    // On the way to the main menu the system player takes control again; on the way to the game it
    // is the joined players.
    if (isGoingBackToMainMenu) {
        JoinMenu().TransitionOut(*gameSession);
        RemapMenuNavigationHandler::SetControllingUsers(ControlMode::SystemPlayer);
    } else {
        RemapMenuNavigationHandler::SetControllingUsers(ControlMode::JoinedPlayers);
    }
    viewSongMenu->SetActive(false);
}

// Adds a player to the session first, then to the panel, and then ties the controller to that
// player's input. A null controller leaves the player without an assignment.
void StateSelectSongMultiplayer::Join(Ref<Engine::Controller> controller, SlotState slotState) {
    const std::shared_ptr<PlayerSetting> player = gameSession->Join();
    JoinMenu().AddPlayer(player, slotState, false);
    if (controller)
        RemapJoystickAssigner::AssignController(player->input.remapPlayer, controller);
    // Only the first player steers the song list, so a later one joining does not change who
    // controls it.
    if (player == gameSession->FirstPlayer()) {
        RemapMenuNavigationHandler::SetControllingUsers(ControlMode::FirstPlayer);
        RemapMenuNavigationHandler::EnableNavigation(true);
    }
}

// With three players ready, one departure would leave two ready ones, and the next `Update` would
// start the game. The remaining players are therefore put back to choosing their difficulty and
// have to confirm again.
void StateSelectSongMultiplayer::Leave(std::shared_ptr<PlayerSetting> player) {
    // Asked before the player is removed, because afterwards somebody else may be the first.
    const bool wasFirst = player == gameSession->FirstPlayer();
    gameSession->Leave(player);
    RemapJoystickAssigner::RemoveAllControllers(player->input.remapPlayer);
    JoinMenu().RemovePlayer(*player);

    // A departure never starts the game.
    if (!gameSession->Players().empty() && JoinMenu().AreAllSlotsReady())
        for (const std::shared_ptr<PlayerSetting>& remaining : gameSession->Players())
            // Before the panel has been filled on coming back from a song, nobody has a slot yet.
            if (const int slot = JoinMenu().GetSlotIndexFromPlayer(*remaining); slot >= 0)
                JoinMenu().SetSlotState(slot, State::DifficultySelection, false);
    // The next player in line takes over the menu, but the list stays off until they go back to it
    // through `BackToSongSelect`. With nobody left, a new first player joining turns it on.
    if (wasFirst) {
        if (!gameSession->Players().empty())
            RemapMenuNavigationHandler::SetControllingUsers(ControlMode::FirstPlayer);
        RemapMenuNavigationHandler::EnableNavigation(false);
    }
}

void StateSelectSongMultiplayer::LeaveDisconnectedJoinedPlayers() {
    // A copy, since `Leave` changes the session's own list during the loop.
    const std::vector<std::shared_ptr<PlayerSetting>> players = gameSession->Players();
    // Backwards, so control changes hands at most once: if the first two of three are gone, the
    // second leaves first, and then the first hands over directly to the third.
    for (auto player = players.rbegin(); player != players.rend(); ++player)
        if (!(*player)->input.IsConnected())
            Leave(*player);
}

// Does not look up whose controller it was, but checks all players for a lost connection.
void StateSelectSongMultiplayer::OnControllerDisconnected(Engine::Controller&) {
    LeaveDisconnectedJoinedPlayers();
}

void StateSelectSongMultiplayer::OnClickedWithMouse(const std::string& action) {
    if (!isInteractable)
        return;
    PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
    // Every player may have left with their controllers.
    const std::shared_ptr<PlayerSetting> first = gameSession->FirstPlayer();
    if (!first)
        return;
    const int slot = GetSlotIndexFromPlayer(*first);
    if (slot < 0)
        return;
    // The state is read once, before any change, so a click moves the slot by one step only. The
    // branches repeat for the mouse what `UpdateSlot` and `OnSubmit` do for buttons.
    const State state = JoinMenu().GetSlotState(slot);
    if (action == "Select" && state == State::SongSelect) {
        // The index can equal the list's size when `OnSelect` did not find its row, hence the
        // checks.
        const int row = selectedSongButtonIndex();
        if (row < std::ssize(levelDefinitions) && row < std::ssize(buttonsWithEvents))
            OnSubmit(levelDefinitions[row], *buttonsWithEvents[row]);
    } else if (action == "Select" && state == State::DifficultySelection) {
        JoinMenu().SetSlotState(slot, State::Ready, false);
    } else if (action == "Back" && state == State::SongSelect) {
        ExitToMainMenu();
    } else if (action == "Back" && state == State::DifficultySelection) {
        BackToSongSelect(slot);
    } else if (action == "Back" && state == State::Ready) {
        JoinMenu().SetSlotState(slot, State::DifficultySelection, false);
    }
}

int StateSelectSongMultiplayer::GetSlotIndexFromPlayer(const PlayerSetting& player) const {
    return JoinMenu().GetSlotIndexFromPlayer(player);
}

UIPlayerJoinMenu& StateSelectSongMultiplayer::JoinMenu() const {
    return *viewSongMenu->playerJoinMenu;
}

// With two players left from the last song, slot 0 goes to choosing the song, slot 1 to choosing
// its difficulty, and the others wait for somebody to join. Nobody comes back as ready, so the
// game cannot start at once.
void StateSelectSongMultiplayer::ShowPlayersComingBack() {
    const auto& players = gameSession->Players();
    for (int slot = 0; slot < UIPlayerJoinMenu::slotCount; ++slot) {
        if (slot < std::ssize(players))
            JoinMenu().AddPlayer(players[slot], slot == 0 ? State::SongSelect : State::DifficultySelection,
                                 true);
        else
            JoinMenu().SetSlotState(slot, State::WaitingToJoin, true);
    }
    RemapMenuNavigationHandler::SetControllingUsers(ControlMode::FirstPlayer);
    RemapMenuNavigationHandler::EnableNavigation(true);
}

// The song view also holds panels for single play, which have to be switched off each time this
// state shows it.
void StateSelectSongMultiplayer::DisableSingleplayerSpecificViews() {
    ViewSongMenu& view = *viewSongMenu;
    view.singleplayerDifficultyGroup->Owner().SetActive(false);
    view.highscorePanel->Owner().SetActive(false);
    view.highscorePanelTransition->OutInstantly(false);
    view.highscorePanelTransition->Owner().SetActive(false);
    menuSceneRoot->HighscoreManager().Hide();
}

void StateSelectSongMultiplayer::ShowHints() {
    viewSongMenu->inputIndicators->Populate(menuModule->GetInputIndicators({"Select", "Back"}),
                                            {this, &StateSelectSongMultiplayer::OnClickedWithMouse});
}

std::vector<Ref<Button>> StateSelectSongMultiplayer::PopulateList() {
    const auto fill = [this](const Ref<LevelDefinition>& level, Button& row) { PopulateButton(level, row); };
    const auto submit = [this](const Ref<LevelDefinition>& level, Button& row) { OnSubmit(level, row); };
    const auto select = [this](const Ref<LevelDefinition>& level, Button& row) { OnSelect(level, row); };
    UISongList& list = *viewSongMenu->songList;
    std::vector<Ref<Button>> rows =
        list.Populate(levelDefinitions, {this, fill}, {this, submit}, {this, select});
    // Scrolling is set up from the finished rows, so it has to follow `Populate`.
    list.ScrollableElement()->Initialize(AddSeparatorsInSongList(rows));
    return rows;
}

// A row here shows just cover and name: percent, badge and the new icon are switched off, no lock
// reason is given, and every song can be chosen.
void StateSelectSongMultiplayer::PopulateButton(Ref<LevelDefinition> level, Button& row) {
    const Ref<SongMenuItem> item = row.Owner().GetComponent<SongMenuItem>();
    item->DisplayPercent = false;
    item->DisplayBadge = false;
    item->UpdateDisplay();
    item->SetLockedState(true, LevelDefinition::LockReason::None);
    item->SetCoverImage(level->coverImage);
    item->ShowNewIcon(false);
    row.Owner().GetComponent<ButtonWithEvents>()->SetInteractable(true);

    const std::string& name = level->GetNameInList();
    row.Owner().GetComponentInChildren<Engine::Text>(Engine::Inactive::Include)->SetString(name);
    row.Owner().SetName(name);
    // Lets `OnSelect` get from a button to its song item without searching the components again.
    songMenuItems.try_emplace(row, SongMenuItemData{item, level});
}

// Adds no separators: the result holds the rows' own objects, in the same order.
std::vector<Ref<Engine::SceneObject>>
StateSelectSongMultiplayer::AddSeparatorsInSongList(const std::vector<Ref<Button>>& rows) {
    std::vector<Ref<Engine::SceneObject>> objects;
    for (const Ref<Button>& row : rows)
        objects.emplace_back(row->Owner());
    return objects;
}

void StateSelectSongMultiplayer::OnSelect(Ref<LevelDefinition> level, Button& row) {
    if (!row.IsInteractable())
        return;
    // A level may have a scene of its own for several players. Without one the usual scene is
    // used, and with neither, diorama 0.
    const Ref<LevelSceneDefinition> scene =
        level->multiplayerScene ? level->multiplayerScene : level->sceneDefinition;
    const int diorama = scene ? scene->DioramaIndex() : 0;
    // Moving between songs that share a diorama leaves the shown one running. The scene index is
    // compared too, because the same diorama may be showing in its main menu scene.
    if (dioramaModule->CurrentDioramaSceneIndex() != DioramaModule::SCENE_INDEX_SELECT ||
        dioramaModule->CurrentDioramaIndex() != diorama)
        ShowDioramaScene(false, diorama, DioramaModule::SCENE_INDEX_SELECT);

    const auto chosen = songMenuItems.find(row);
    // Scrolls only for a row outside the visible part, so the list does not move under a highlight
    // that can already be seen.
    if (chosen != songMenuItems.end() && !chosen->second.songMenuItem->isInScrollView)
        viewSongMenu->songList->ScrollableElement()->ScrollToButton(row);

    int& selected = selectedSongButtonIndex();
    // The old row is switched off before the new one is switched on. If both are the same row, it
    // therefore ends up highlighted.
    if (selected < std::ssize(buttonsWithEvents))
        if (const auto previous = songMenuItems.find(buttonsWithEvents[selected]);
            previous != songMenuItems.end())
            previous->second.songMenuItem->OnSelected(false);
    const auto index = std::ranges::find(buttonsWithEvents, Ref(row).As<ButtonWithEvents>());
    // A row that is not found gives the size of the vector, so readers of the index must compare
    // it with the size before using it.
    selected = static_cast<int>(index - buttonsWithEvents.begin());
    if (chosen != songMenuItems.end())
        chosen->second.songMenuItem->OnSelected(true);
    menuSceneRoot->PlayPreviewMusic(*level->MusicDefinition->PreviewClip(), previewFadeTime);
}

void StateSelectSongMultiplayer::OnSubmit(Ref<LevelDefinition> level, Button& row) {
    if (!isInteractable)
        return;
    // While the row still plays a one-off animation, a further press is dropped.
    const Ref<UITransition> transition = row.Owner().GetComponentInChildren<UITransition>();
    if (transition && transition->GetIsPlayingNonLoopedAnimation())
        return;
    const std::shared_ptr<PlayerSetting> first = gameSession->FirstPlayer();
    if (!first)
        return;
    PlayMenuConfirmSound();

    Ref<UISelectedColor> mark = row.Owner().GetComponent<UISelectedColor>();
    // The component is added on the first submit and reused afterwards, so repeated choices do not
    // pile up on a row.
    if (!mark)
        mark = row.Owner().AddComponent<UISelectedColor>();
    mark->selectedColor = chosenRowColor;
    // The real selection is cleared, and the faint mark alone then shows which song was chosen.
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    mark->Select();

    // `IsReadyToStart` needs this, so no game starts before a song has been submitted.
    gameSession->levelDefinition = level;
    if (const int slot = GetSlotIndexFromPlayer(*first); slot >= 0)
        JoinMenu().SetSlotState(slot, State::DifficultySelection, false);
    // From now on the first player's directions change the difficulty and must not move the list
    // as well.
    RemapMenuNavigationHandler::EnableNavigation(false);
}

void StateSelectSongMultiplayer::SelectCurrentLevelButton() {
    const int selected = selectedSongButtonIndex();
    if (selected >= 0 && selected < std::ssize(buttonsWithEvents))
        RemapInputHelper::SetCurrentSelectedSceneObject(buttonsWithEvents[selected]->Owner());
}

bool StateSelectSongMultiplayer::IsReadyToStart() const {
    // A single ready player keeps waiting; the second one to become ready starts the game.
    return gameSession->Players().size() > 1 && JoinMenu().AreAllSlotsReady() && gameSession->levelDefinition;
}

void StateSelectSongMultiplayer::UpdateSlot(int slot) {
    const std::shared_ptr<PlayerSetting> player = JoinMenu().Slot(slot).PlayerSetting();
    if (!player)
        return;
    const Engine::InputPlayer& input = *player->input.remapPlayer;
    const bool isOk = input.Action(RemapInputHelper::ActionIdOk).down;
    const bool isCancel = input.Action(RemapInputHelper::ActionIdCancel).down;
    // The press that joined a player or submitted the song is still down in this frame. Without
    // this check it would also confirm the difficulty at once.
    if (JoinMenu().HasPlayerSetStateThisFrame(slot))
        return;
    switch (JoinMenu().GetSlotState(slot)) {
    case State::Ready:
        UpdateShipSteering(slot);
        if (isCancel)
            JoinMenu().SetSlotState(slot, State::DifficultySelection, false);
        break;
    case State::DifficultySelection:
        UpdateShipSteering(slot);
        UpdateDifficultySelection(slot, isOk, isCancel);
        break;
    // OK is not handled here, because it reaches the highlighted row and arrives through
    // `OnSubmit`.
    case State::SongSelect:
        if (isCancel)
            ExitToMainMenu();
        break;
    case State::WaitingToJoin:
        break;
    }
}

void StateSelectSongMultiplayer::UpdateDifficultySelection(int slot, bool isOk, bool isCancel) {
    // A counted copy, which keeps the player alive while `Leave` takes them out of the slot and
    // the session.
    std::shared_ptr<PlayerSetting> player = JoinMenu().Slot(slot).PlayerSetting();
    if (isCancel) {
        // For the first player Cancel means another song; for anybody else it means leaving the
        // game.
        if (player == gameSession->FirstPlayer())
            BackToSongSelect(slot);
        else
            return Leave(player);
    }
    if (isOk)
        JoinMenu().SetSlotState(slot, State::Ready, false);
    const int direction = RemapInputHelper::GetHorizontalDirectionUI(*player);
    // The slot is redrawn only if `ChangeDifficulty` returns true.
    if (direction != 0 && player->ChangeDifficulty(direction, false))
        JoinMenu().UpdateUI(slot);
}

void StateSelectSongMultiplayer::JoinWithSystemPlayersController() {
    const Engine::InputMapping& mapping = Engine::InputMapping::Current();
    // The press is read from the system player, since somebody who has not joined has no player of
    // their own yet.
    if (!mapping.SystemPlayer()->Action(RemapInputHelper::ActionIdOk).down)
        return;
    const Ref<Engine::Controller> controller = ControlTypeHelper::GetLastUsedControllerAll();
    if (controller && gameSession->Players().size() < GameSession::MAX_PLAYERS &&
        controller->LastActiveTime() == Engine::Time::Unscaled())
        Join(controller, State::DifficultySelection);
}

void StateSelectSongMultiplayer::BackToSongSelect(int slot) {
    // The slot changes first; then the list gets navigation back and the remembered row its
    // selection, which `OnSubmit` had cleared.
    JoinMenu().SetSlotState(slot, State::SongSelect, false);
    RemapMenuNavigationHandler::EnableNavigation(true);
    SelectCurrentLevelButton();
}

void StateSelectSongMultiplayer::UpdateShipSteering(int slot) {
    JoinMenu().UpdatePlayerSteering(slot);
}

void StateSelectSongMultiplayer::GotoGame() {
    // `Update` calls this on every frame while all are ready, and a second pass would queue the
    // whole exit again.
    if (std::exchange(isGoingToGame, true))
        return;
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    PlayMenuSound(AudioShortcut::SFX_MULTIPLAYER_SHIP_OUT);
    AudioModule::AudioProvider().SetSnapshot("PreviewMusicMixer", "LoadingState", loadingMixerTime);
    View::Out(*viewSongMenu->songList, true, 0);
    if (dioramaModule->GetActiveDioramaSceneManager())
        menuSceneRoot->viewGameLoading->SetLoadingImage(nullptr);

    // The rest is queued so that the view and the ships can leave before the loading screen covers
    // them.
    chain.AddAction([this] {
        ShowDioramaScene(false, dioramaModule->CurrentDioramaIndex(), DioramaModule::SCENE_INDEX_LOAD);
        JoinMenu().TransitionOut(*gameSession);
        viewSongMenu->TransitionOut();
    });
    chain.AddDelay(startDelay);
    // Runs 2.75 seconds after the step above, so it looks at the session afresh instead of relying
    // on what held when the start was decided.
    chain.AddAction([this] {
        // Disconnects during the wait may have taken every player away.
        if (gameSession->Players().empty())
            return ExitToMainMenu();
        ViewGameLoading& loading = *menuSceneRoot->viewGameLoading;
        loading.SetActive(true);
        const Ref<DioramaSceneCamera> camera = dioramaModule->GetActiveDioramaCamera();
        // The picture is taken from the active diorama, so it must be fetched before the diorama
        // is hidden. Without a camera the loading screen gets no picture.
        loading.SetLoadingImage(camera ? camera->GetOrRenderLoadingTexture() : nullptr);
        dioramaModule->HideDiorama();
        ChangeState(std::make_shared<StateGame>(gameSession));
    });
}

void StateSelectSongMultiplayer::ExitToMainMenu() {
    // `End` reads this to decide who controls the next menu, so it has to be set before the state
    // changes.
    isGoingBackToMainMenu = true;
    PlayMenuCancelSound();
    viewSongMenu->TransitionOut();
    // The panel is sent off while the session still has its players; only then do they leave and
    // give up their controllers.
    JoinMenu().TransitionOut(*gameSession);
    gameSession->LeaveAll();
    RemapJoystickAssigner::RemoveAllControllers();
    menuSceneRoot->TransitionOutPreviewMusic(previewFadeTime);
    // A new menu object, so its flags are at their defaults: the idle song starts again, and the
    // screen fades in from black without the logo.
    ChangeState(std::make_shared<StateMainMenu>(gameSession, false));
}

Routine StateSelectSongMultiplayer::ExitToMainMenuAtEndOfFrame() {
    // Lets the current step finish before the players and the view are taken away.
    co_yield Engine::nextStep;
    ExitToMainMenu();
}

} // namespace Vornhalt::Tovrask
