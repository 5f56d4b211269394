/*
 * Runs the song menu for one player, from joining that player to handing the chosen level to the
 * game state. `Begin` joins the player, sets up the view and fills the list; `Update` then polls
 * keys and pads, while rows, hints and the list's cancel event call back into the state. Leaving
 * goes through `GotoGame`, `ExitToMainMenu` or `SelectOptions`, and `End` stores the difficulty
 * and releases the focus. Two gates control input: `isInteractable` for actions, and the later
 * `interactableAtTime` for moving through the list. The current difficulty lives in the first
 * player's game session, not in this class.
 */
#include "flow/states/menu/StateSelectSongSingleplayer.h"

#include "audio/AudioModule.h"
#include "audio/song/MusicDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/LevelCollectionModule.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/SongOrder.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/options/StateOptionsMenu.h"
#include "framework/application/ApplicationSession.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "input/RemapInputHelper.h"
#include "input/RemapJoystickAssigner.h"
#include "input/RemapMenuNavigationHandler.h"
#include "services/analytics/Analytics.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/highscores/Highscores.h"
#include "services/profile/UserData.h"
#include "services/progression/ProgressionModule.h"
#include "ui/highscores/HighScoreManager.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/localization/Globalizer.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/songs/UISongList.h"
#include "ui/views/ViewGameLoading.h"
#include "ui/views/ViewSongMenu.h"
#include "ui/widgets/MenuSound.h"
#include "ui/widgets/UIDifficultySymbol.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"
#include "world/dioramas/DioramaModule.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::Button;
using ControlMode = RemapMenuNavigationHandler::ControlMode;

// Seconds.
constexpr float fadeInTime = 0.5f;
// Added to `inDelay`, so the list takes navigation only after the rows have had time to start
// coming in.
constexpr float navigationDelay = 0.31f;
constexpr float idleMusicFadeTime = 0.2f;
constexpr float highscoresInDelay = 0.001f;
constexpr float highscoresOutTime = 1.f / 3;
// How long before `interactableAtTime` the highscores may already open after a record.
constexpr float recordShownAhead = 1;

/// What a row stands for.
struct SongLevel {
    // One level yields several of these, one for each difficulty it offers.
    Ref<LevelDefinition> definition;
    Difficulty difficulty;
};

/// By the value of the difficulty, and then in the levels' order.
std::vector<SongLevel> ListSongs(const Modules::LevelCollectionModules::LevelCollectionModule& catalogue) {
    std::vector<SongLevel> songs;
    for (const Ref<LevelDefinition>& level : LevelsInListOrder(catalogue))
        for (const Difficulty difficulty : level->availableDifficultiesMobile)
            songs.push_back({level, difficulty});
    // The sort has to be stable to keep the levels' order within a difficulty. If Easy sorts below
    // Hard, A-Easy, A-Hard, B-Easy becomes A-Easy, B-Easy, A-Hard.
    std::ranges::stable_sort(songs, {}, &SongLevel::difficulty);
    return songs;
}

} // namespace

// The parameters are kept as constants because `Begin` reads them on each visit, including a
// return from the options.
StateSelectSongSingleplayer::StateSelectSongSingleplayer(std::shared_ptr<GameSession> gameSession,
                                                         float inDelay, bool animateIn, bool fromLeft,
                                                         bool fadeIn)
    : StateMenuModuleBase(std::move(gameSession)),
      inDelay(inDelay),
      animateIn(animateIn),
      fromLeft(fromLeft),
      fadeIn(fadeIn) {}

void StateSelectSongSingleplayer::Begin() {
    StateMenuModuleBase::Begin();
    dioramaModule->HideDiorama();
    AudioModule::AudioProvider().SetSnapshot("PreviewMusicMixer", "Default", 1);
    AudioModule::AudioProvider().PlaySingleInstance(AudioShortcut::SONG_IDLE);
    // The same object can begin again after the options menu, so a flag left from an earlier visit
    // must not reach `End`.
    isGoingBackToMainMenu = false;
    MapSignal("SignalSelectOptions", &StateSelectSongSingleplayer::SelectOptions);
    gameSession->isInEditMode = false;
    ApplicationSession::OnlineUserData().hasSeenSongSelectThisSession = true;
    // Has to come before anything that calls `FirstPlayer`, such as the highscore setup below.
    JoinOnePlayer();
    UnlockNextWorld();

    HighScoreManager& highscores = menuSceneRoot->HighscoreManager();
    highscores.SetGameSession(gameSession);
    highscores.SetDifficulty(FirstPlayer().playerGameSession->Difficulty);
    highscores.Hide();

    ShowView();
    DelayInteractableAtTime(inDelay + navigationDelay);
    // `ShowView` has just filled `buttons` and `songMenuItems`. The first row only stands in as
    // the item to deselect on the first press; no level is chosen yet.
    if (!buttons.empty())
        currentSelectedSongMenuItem = songMenuItems.at(buttons.front()).songMenuItem;
    const float fadeInDuration = BeginSingleplayer(fadeInTime);
    if (fadeIn)
        menuSceneRoot->FadeInBlack(fadeInDuration);
}

void StateSelectSongSingleplayer::Update() {
    StateMenuModuleBase::Update();
    // Runs ahead of the `isInteractable` check because `GotoGame` clears that flag and then relies
    // on the chain to change the state.
    chain.Update();
    if (!isInteractable)
        return;

    // The difficulty can be stepped only once a row has been pressed, since
    // `selectedLevelDefinition` is empty until then.
    if (const int direction = RemapInputHelper::GetHorizontalDirectionUIAll();
        direction && selectedLevelDefinition)
        StepDifficulty(direction);
    if (RemapInputHelper::GetButtonUpAll(RemapConsts::Action::UI_Toggle))
        ToggleHighscores();
    const float now = Engine::Time::Unscaled();
    // The time is tested first, so the flag stays set until it is used. With an `inDelay` of 1,
    // `interactableAtTime` lies 1.31 seconds after `Begin`, and the panel opens after about 0.31
    // seconds.
    if (interactableAtTime < now + recordShownAhead &&
        std::exchange(ApplicationSession::OnlineUserData().didBeatARecord, false))
        ToggleHighscores();
    // A row of the menu left behind, now hidden, counts as none.
    const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
    if (now >= interactableAtTime && (!selected || !selected->IsActiveInHierarchy()))
        ReadKeysWithoutFocus();
}

void StateSelectSongSingleplayer::End() {
    StateMenuModuleBase::End();
    isInteractable = false;
    // Must precede `LeaveAll`, as it reads the difficulty from the first player. `JoinOnePlayer`
    // reads the stored value back on the next visit.
    StoreDifficulty();
    // On the way to the game or the options the player stays joined; only the main menu gets an
    // empty session.
    if (isGoingBackToMainMenu) {
        gameSession->LeaveAll();
        RemapMenuNavigationHandler::SetControllingUsers(ControlMode::SystemPlayer);
    }
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    // `ShowView` subscribes on each visit, so without this a second visit would handle one cancel
    // twice.
    viewSongMenu->songList->EventCancel.RemoveAll(this);
    menuSceneRoot->HighscoreManager().Hide();
    viewSongMenu->SetActive(false);
}

// Needs a joined player, as the pointer is dereferenced unchecked.
PlayerSetting& StateSelectSongSingleplayer::FirstPlayer() const {
    return *gameSession->FirstPlayer();
}

void StateSelectSongSingleplayer::JoinOnePlayer() {
    // Clears players left from an earlier visit or another menu, so that the one joined next is
    // the first.
    gameSession->LeaveAll();
    gameSession->Join();
    FirstPlayer().SetDifficulty(ApplicationSession::OnlineUserData().Difficulty());
    RemapJoystickAssigner::AssignAllControllers(FirstPlayer().input.remapPlayer);
    RemapMenuNavigationHandler::SetControllingUsers(ControlMode::FirstPlayer);
}

void StateSelectSongSingleplayer::UnlockNextWorld() {
    auto& worlds = ApplicationSession::OnlineUserData().worldProgression;
    const auto& progression = progressionModule->CurrentProgression();
    // Returns after the first world that can be unlocked, so one visit unlocks at most one.
    for (const int world : levelCollectionModule->GetWorldIds())
        if (progression.CanUnlockWorld(world, worlds))
            return progression.UnlockWorld(world, worlds);
}

void StateSelectSongSingleplayer::ShowView() {
    ViewSongMenu& view = *viewSongMenu;
    // Before the rows are made, which find their parts when they are first active.
    view.SetActive(true);
    // The view also holds the multiplayer parts, so each visit sets both groups explicitly.
    view.singleplayerDifficultyGroup->Owner().SetActive(true);
    view.multiplayerPanel->Owner().SetActive(false);
    UpdateDifficultyAndLabel();
    PopulateList();
    view.songList->EventCancel.Add(this, [this](UIList&, Engine::SceneObject&) { ExitToMainMenu(); });

    // Puts the view in its out position at once, so that the transition in starts from there
    // whatever state the view was left in.
    view.TransitionOutDirectlyDontDisable();
    view.TransitionIn(fromLeft);
    if (animateIn) {
        // The list gets its own, later entrance on top of the view's: it is moved out at once and
        // comes in after `inDelay`.
        View::OutInstantly(*view.songList, fromLeft);
        View::In(*view.songList, fromLeft, inDelay);
    }

    // A step still pending from an earlier visit could otherwise move or hide the panel after this
    // reset.
    DelayedAction::UnscaledTime().Remove(highscoreDelayHandle);
    view.highscorePanel->Owner().SetActive(false);
    view.highscorePanelTransition->OutInstantly(false);
    view.highscorePanelTransition->Owner().SetActive(false);
}

float StateSelectSongSingleplayer::BeginSingleplayer(float fadeInDuration) {
    // A copy, so that removing the hint below leaves the view's own list whole for a later visit.
    std::vector<Ref<InputIndicatorItemDefinition>> hints = viewSongMenu->inputIndicatorContent;
    if (!AreHighscoresEnabled())
        std::erase_if(hints, [](const auto& hint) { return hint->Name() == "SwitchShowControllerApplet"; });
    viewSongMenu->inputIndicators->Populate(hints, {this, &StateSelectSongSingleplayer::OnClickedWithMouse});
    viewSongMenu->songList->ScrollableElement()->ScrollToChildIndex(0);
    // Presses and hints count from here on, while moving through the list still waits for the
    // timer set in `DelayInteractableAtTime`.
    isInteractable = true;
    return fadeInDuration;
}

bool StateSelectSongSingleplayer::AreHighscoresEnabled() {
    if (!highscoreService)
        highscoreService = &Services::Highscores::GetService();
    return highscoreService->IsEnabled();
}

void StateSelectSongSingleplayer::PopulateList() {
    // Must happen before the list is populated, because `PopulateButton` adds the new entries.
    songMenuItems.clear();
    const auto fill = [this](const SongLevel& song, Button& row) {
        PopulateButton(song.definition, song.difficulty, row);
    };
    const auto submit = [this](const SongLevel& song, Button& row) {
        OnSubmit(song.definition, song.difficulty, row);
    };
    UISongList& list = *viewSongMenu->songList;
    // `fill` sets up a row's content and `submit` handles a press on it; both receive the song
    // that belongs to the row.
    buttons = list.Populate(ListSongs(*levelCollectionModule), {this, fill}, {this, submit});

    std::vector<Ref<Engine::SceneObject>> rows;
    for (const Ref<Button>& row : buttons)
        rows.emplace_back(row->Owner());
    list.ScrollableElement()->Initialize(std::move(rows));
}

void StateSelectSongSingleplayer::PopulateButton(Ref<LevelDefinition> level, Difficulty difficulty,
                                                 Button& row) {
    // Looked up by level and difficulty, so two rows of the same song can show different results.
    const auto best = ApplicationSession::OnlineUserData().GetLevelScore(level->levelId, difficulty);
    const std::string& name = level->GetNameInList();
    const Ref<SongMenuItem> item = row.Owner().GetComponent<SongMenuItem>();
    item->SetSongPercent(*best, difficulty, menuBadges->SmallBadges, best->ratingIndex);
    item->SetTextOnDeselect(name);
    item->SetLockedState(true, LevelDefinition::LockReason::None);
    item->SetCoverImage(level->coverImage);

    row.Owner().GetComponentInChildren<Engine::Text>(Engine::Inactive::Include)->SetString(name);
    row.Owner().SetName(name);
    songMenuItems.try_emplace(row, SongMenuItemData{item, level});
}

void StateSelectSongSingleplayer::DelayInteractableAtTime(float delay) {
    const Ref<UISongList> list = viewSongMenu->songList;
    // Kept beside the timer because `Update` compares against it for the record and for keys
    // without focus.
    interactableAtTime = Engine::Time::Unscaled() + delay;
    list->SetNavigationEnabled(false);
    // Drops an earlier timer, which could otherwise enable navigation before the new delay is
    // over.
    DelayedAction::UnscaledTime().Remove(interactableResetHandler);
    interactableResetHandler = DelayedAction::UnscaledTime().Delay(
        delay, {this, &StateSelectSongSingleplayer::EnableSongListNavigation});
}

void StateSelectSongSingleplayer::EnableSongListNavigation() {
    viewSongMenu->songList->SetNavigationEnabled(true);
}

/// The list hears keys and pads only through a row that has the focus, and opens without one.
void StateSelectSongSingleplayer::ReadKeysWithoutFocus() {
    using namespace RemapInputHelper;
    // Cancel wins over the other keys. A direction or OK only gives the focus to the row pressed
    // last, or to the first row if there is none; it neither selects nor starts a song here.
    if (GetButtonDownAll(ActionIdCancel))
        ExitToMainMenu();
    else if (!buttons.empty() && (GetVerticalDirectionUIAll() != 0 || GetButtonDownAll(ActionIdOk)))
        SetCurrentSelectedSceneObject((currentButton ? currentButton : buttons.front())->Owner());
}

void StateSelectSongSingleplayer::OnSubmit(Ref<LevelDefinition> level, Difficulty difficulty, Button& row) {
    // Pressing another row plays the animation of the row left behind with `true`; `SelectSong`
    // plays the new row's with `false`. `find` copes with an empty `currentButton` on the first
    // press.
    if (const auto previous = songMenuItems.find(currentButton);
        previous != songMenuItems.end() && currentButton != Ref(row))
        previous->second.songMenuItem->PlayAnimation(true);
    if (!isInteractable)
        return;
    // A first press on a row ends here with the preview. Only a press on the row that is already
    // current goes on to start the game.
    if (currentButton != Ref(row))
        return SelectSong(level, row);

    PlayMenuConfirmSound();
    // While the row's one-shot animation is still running, the press does not start the song.
    const Ref<UITransition> transition = row.Owner().GetComponentInChildren<UITransition>();
    if (transition && transition->GetIsPlayingNonLoopedAnimation())
        return;
    gameSession->levelDefinition = level;
    // The row's difficulty replaces the one chosen in the menu, and `End` then stores it as the
    // user's. With Medium chosen, starting a Hard row leaves Hard stored.
    FirstPlayer().playerGameSession->Difficulty = difficulty;
    Services::Analytics::GetService().StartedSongEvent(*level);
    GotoGame();
}

void StateSelectSongSingleplayer::SelectSong(Ref<LevelDefinition> level, Button& row) {
    row.Owner().GetComponent<SongMenuItem>()->PlayAnimation(false);
    currentButton = row;
    selectedLevelDefinition = level;
    // The old item is switched off before the new one is switched on, so the row ends up selected
    // even when both are the same item.
    if (currentSelectedSongMenuItem)
        currentSelectedSongMenuItem->OnSelected(false);
    if (const auto item = songMenuItems.find(currentButton); item != songMenuItems.end()) {
        currentSelectedSongMenuItem = item->second.songMenuItem;
        currentSelectedSongMenuItem->OnSelected(true);
    }
    menuSceneRoot->HighscoreManager().SetLevel(level);

    // The idle music fades out while the preview of this level takes over.
    AudioModule::AudioProvider().Stop(AudioShortcut::SONG_IDLE, idleMusicFadeTime);
    menuSceneRoot->PlayPreviewMusic(*level->MusicDefinition->PreviewClip(),
                                    MenuSceneRoot::PreviewMusicFadeTime);
}

void StateSelectSongSingleplayer::OnClickedWithMouse(const std::string& action) {
    if (!isInteractable)
        return;
    if (action == "ToggleHighscore")
        ToggleHighscores();
    else if (action == "SwitchDifficulty")
        CycleDifficulty();
    else if (action == "Back")
        ExitToMainMenu();
    // Plays for each action, including names that match none of the branches.
    PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
}

void StateSelectSongSingleplayer::StepDifficulty(int direction) {
    // Remembered and set again below, so the focus stays on the same object through the change.
    const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
    if (!FirstPlayer().ChangeDifficulty(direction, gameSession->isSingleplayer))
        return;
    // The sign is flipped for the animation: a step of 1 passes -1, which sets the animator's
    // `Left` to true.
    UpdateDifficultyAndChangeLabel(-direction);
    RemapInputHelper::SetCurrentSelectedSceneObject(selected);
}

void StateSelectSongSingleplayer::CycleDifficulty() {
    using enum Difficulty;
    const Difficulty current = FirstPlayer().playerGameSession->Difficulty;
    // Goes Easy, Medium, Hard and back to Easy; a value outside these three also leads to Easy.
    FirstPlayer().SetDifficulty(current == Easy ? Medium : current == Medium ? Hard : Easy);
    // Stored at once here, whereas steps by key or pad are stored in `End`.
    StoreDifficulty();
    UpdateDifficultyAndChangeLabel(1);
}

void StateSelectSongSingleplayer::StoreDifficulty() {
    UserData& userData = ApplicationSession::OnlineUserData();
    const Difficulty chosen = FirstPlayer().playerGameSession->Difficulty;
    // An unchanged difficulty leaves `isDirty` alone, so merely visiting the menu does not mark
    // the user data as changed.
    if (chosen == userData.Difficulty())
        return;
    userData.SetDifficulty(chosen);
    userData.isDirty = true;
}

void StateSelectSongSingleplayer::UpdateDifficultyAndChangeLabel(int direction) {
    if (direction == 0)
        return UpdateDifficultyAndLabel();
    // The label is not set here; the routine does that once the animation has reached the right
    // state.
    viewSongMenu->StartRoutine(DifficultyRoutine(direction));
    FlashSongs();
}

void StateSelectSongSingleplayer::FlashSongs() {
    const auto selected = std::ranges::find(buttons, currentButton);
    // Two waves at once would both write the flash colour of the same rows.
    flashRoutine.Stop();
    // Without a current row the index is -1, so the wave starts as if from just above the first
    // row, which then lies at distance 1.
    flashRoutine =
        viewSongMenu->StartRoutine(FlashRoutine(selected == buttons.end() ? -1 : selected - buttons.begin()));
}

void StateSelectSongSingleplayer::UpdateDifficultyAndLabel() {
    const Difficulty difficulty = FirstPlayer().playerGameSession->Difficulty;
    viewSongMenu->difficultySettingLabel->SetString(
        Globalizer::ToUpper(DifficultyHelper::GetLocalizedName(difficulty)));
    viewSongMenu->difficultySymbol->SetDifficulty(difficulty);
}

// Both routines run on the view, so they end when `End` deactivates it.

Routine StateSelectSongSingleplayer::DifficultyRoutine(int direction) {
    const Ref<Engine::Animator> animator = viewSongMenu->singleplayerDifficultyGroupAnimator;
    const int awaited =
        Engine::NameHash(direction == -1 ? "Difficulty Switch Right 0" : "Difficulty Switch Left 0");
    animator->SetBool("Left", direction == -1);
    animator->SetTrigger("Switch");
    // Leaves the state in which the previous switch ended, which may be the awaited one.
    animator->Update(0);
    PlayMenuSound(AudioShortcut::SFX_MENU_CHANGE_DIFFICULTY);
    // Checks once per step and holds the old name until the awaited state is reached, so the text
    // changes in the middle of the switch.
    while (animator->CurrentState().nameHash != awaited)
        co_yield nextStep;
    UpdateDifficultyAndLabel();
}

Routine StateSelectSongSingleplayer::FlashRoutine(int selectedIndex) {
    const Ref<ViewSongMenu> view = viewSongMenu;
    const auto flash = [&](int row, float amount) {
        buttons[row].As<ButtonWithEvents>()->SetFlashColor(view->flashColor, amount);
    };
    // Each row reads the same curve, delayed by its distance from the selected one. With an
    // interval of 0.1 and row 2 selected, row 5 runs 0.3 seconds behind and row 2 has no delay.
    for (float elapsed = 0; elapsed < view->flashDuration; elapsed += Engine::Time::UnscaledDelta()) {
        for (int row = 0; row < std::ssize(buttons); ++row)
            flash(row,
                  view->flashCurve.Evaluate(elapsed - view->flashInterval * std::abs(row - selectedIndex)));
        co_yield nextStep;
    }
    // The last step may leave a row partly lit, as the loop ends by time and not by the curve's
    // value.
    for (int row = 0; row < std::ssize(buttons); ++row)
        flash(row, 0);
}

// Each call moves one step on: closed, global scores, friends' scores, closed again. The
// transition's `IsIn` and the highscore type together hold the current step.
void StateSelectSongSingleplayer::ToggleHighscores() {
    const bool isEnabled = AreHighscoresEnabled();
    Engine::Log::Info(Engine::Format("ToggleHighscores enabled: {0}", isEnabled));
    if (!isEnabled)
        return;

    HighScoreManager& highscores = menuSceneRoot->HighscoreManager();
    UITransition& transition = *viewSongMenu->highscorePanelTransition;
    highscores.Show();
    transition.Owner().SetActive(true);
    menuSceneRoot->OnNetworkStateChanged(ApplicationSession::Current().GameSystem().IsNetworkConnected);
    Engine::Log::Info(Engine::Format("ToggleHighscores  {0} viewSongMenu.highscorePanelTransition.isIn {1}",
                                     highscores.HighscoreType(), transition.IsIn()));

    if (!transition.IsIn()) {
        OpenHighscores();
    } else if (highscores.HighscoreType() == HighScoreType::Global) {
        highscores.SetHighscoreTypeAndRepopulate(HighScoreType::Friends);
    } else {
        transition.Out(true);
        // The panel stays active until the way out has had its third of a second, or it would
        // vanish at once.
        ScheduleHighscoreStep(highscoresOutTime,
                              {this, [this] { viewSongMenu->highscorePanel->Owner().SetActive(false); }});
    }
}

void StateSelectSongSingleplayer::OpenHighscores() {
    const Ref<UITransition> transition = viewSongMenu->highscorePanelTransition;
    viewSongMenu->highscorePanel->Owner().SetActive(true);
    // The panel is placed outside first, and the way in starts from a delayed step a moment later.
    // The type is set to global here, so reopening never starts with the friends' scores.
    transition->OutInstantly(true);
    ScheduleHighscoreStep(highscoresInDelay, {this, [transition] { transition->In(true); }});
    menuSceneRoot->HighscoreManager().SetHighscoreTypeAndRepopulate(HighScoreType::Global);
}

void StateSelectSongSingleplayer::ScheduleHighscoreStep(float delay, Action step) {
    // Opening and closing share one handle. If the panel is reopened within a third of a second,
    // the pending step that would hide it is dropped.
    DelayedAction::UnscaledTime().Remove(highscoreDelayHandle);
    highscoreDelayHandle = DelayedAction::UnscaledTime().Delay(delay, std::move(step));
}

void StateSelectSongSingleplayer::GotoGame() {
    // Blocks further presses, exits and toggles while the chain waits to run.
    isInteractable = false;
    RemapMenuNavigationHandler::EnableNavigation(false);
    AudioModule::AudioProvider().SetSnapshot("PreviewMusicMixer", "LoadingState", 2);
    View::Out(*viewSongMenu->songList, true, 0);
    // With an active diorama the loading view gets no image.
    if (dioramaModule->GetActiveDioramaSceneManager())
        menuSceneRoot->viewGameLoading->SetLoadingImage(nullptr);
    // Runs from `chain.Update`, not within the press itself. Navigation, switched off above, has
    // to be enabled again here before the next state takes over.
    chain.AddAction([this] {
        menuSceneRoot->viewGameLoading->SetActive(true);
        RemapMenuNavigationHandler::EnableNavigation(true);
        ChangeState(std::make_shared<StateGame>(gameSession));
    });
}

void StateSelectSongSingleplayer::ExitToMainMenu() {
    // Cancel can arrive from the list's event, from the hints or from `ReadKeysWithoutFocus`;
    // after `End` or `GotoGame` it is ignored.
    if (!isInteractable)
        return;
    // Has to be set before the state changes, since `End` reads it to decide whether the players
    // leave.
    isGoingBackToMainMenu = true;
    RemapJoystickAssigner::RemoveAllControllers();
    LeaveView();
    ChangeState(std::make_shared<StateMainMenu>(gameSession, false));
}

void StateSelectSongSingleplayer::SelectOptions() {
    if (!isInteractable)
        return;
    LeaveView();
    // Hands over this very state as the one to return to, which requires that a `shared_ptr` owns
    // it. The options work on a clone of the live settings.
    ChangeState(std::make_shared<StateOptionsMenu>(gameSession, GlobalSettings::Live().Clone(), 0, true,
                                                   shared_from_this(), true, 0));
}

// Shared by the ways back to the main menu and into the options; starting a game does not use it,
// so no cancel sound plays then.
void StateSelectSongSingleplayer::LeaveView() {
    PlayMenuCancelSound();
    viewSongMenu->TransitionOut();
    menuSceneRoot->TransitionOutPreviewMusic(MenuSceneRoot::PreviewMusicFadeTime);
}

} // namespace Vornhalt::Tovrask
