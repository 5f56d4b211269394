/*
 * Holds the song by stopping scaled time, sound and the cameras that draw into textures, then
 * shows the pause menu. Menu signals reach the handlers mapped in ShowMenu. Replay, options, quit
 * and the jump to the results pass through AcceptAction, while resuming runs a countdown in Update
 * that ends in ReturnToGame. End lifts the hold whichever way the state is left. Begin is written
 * to run again on the same object, because the options state is handed this one, so the work of
 * the first visit sits behind stateFirstBegin.
 */
#include "flow/states/game/StateGamePause.h"

#include "audio/AudioModule.h"
#include "engine/input/InputMapping.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/draw/Graphics.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/options/StateOptionsMenu.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/BackgroundExecution.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "input/RemapInputHelper.h"
#include "services/analytics/Analytics.h"
#include "ui/localization/UILocalizationLabel.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewGameInfo.h"
#include "ui/views/ViewGamePause.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/widgets/list/UIList.h"
#include "world/camera/GameCamera.h"
#include "world/level/LevelSceneRoot.h"

#include <cmath>

namespace Vornhalt::Tovrask {
namespace {

// In seconds.
constexpr float inputGuard = 0.2f;
constexpr float soundFade = 0.1f;
constexpr float quitDelay = 0.01f;
// No clock reading gets past this, so an interactiveAt set to it refuses input until the next
// Begin.
constexpr float never = std::numeric_limits<float>::max();

void SetCameraRunning(GameCamera& gameCamera, bool isRunning) {
    gameCamera.Camera()->SetEnabled(isRunning);
    gameCamera.SetEnabled(isRunning);
}

/// A camera that draws into a texture leaves its last picture there, and costs nothing during the pause.
void FreezeTextureCameras() {
    for (const Ref<GameCamera>& gameCamera : Engine::FindAll<GameCamera>()) {
        if (!gameCamera->Camera()->targetTexture)
            continue;
        Engine::Graphics::Render(*gameCamera->Camera());
        SetCameraRunning(*gameCamera, false);
    }
}

/// Only those: during the fly-in a player's camera is off for reasons of its own.
void ThawTextureCameras() {
    for (const Ref<GameCamera>& gameCamera : Engine::FindAll<GameCamera>())
        if (gameCamera->Camera()->targetTexture)
            SetCameraRunning(*gameCamera, true);
}

} // namespace

StateGamePause::StateGamePause(std::shared_ptr<StateGame> stateGame, std::shared_ptr<GameSession> session,
                               std::shared_ptr<PlayerSetting> player, int defaultSelectedItem)
    : StateMenuModuleBase(std::move(session)),
      stateGame(std::move(stateGame)),
      pauseOwner(std::move(player)),
      defaultSelectedItem(defaultSelectedItem) {}

void StateGamePause::Begin() {
    gameSession->isPauseState = true;
    // Unscaled, because HoldGame stops scaled time. A pause begun at 10.0 takes its first action
    // at 10.2.
    interactiveAt = Engine::Time::Unscaled() + inputGuard;
    // Sound stays paused across a visit to the options: End does not resume it, ReturnToGame does.
    // A second Begin therefore has nothing to pause.
    if (std::exchange(stateFirstBegin, false)) {
        AudioModule::AudioProvider().PauseAll();
        PlayMenuConfirmSound();
    }
    HoldGame();
    StateMenuModuleBase::Begin();
    ShowMenu();
}

void StateGamePause::End() {
    StateMenuModuleBase::End();
    gameSession->isPauseState = false;
    Engine::Time::SetScale(1);
    // After a countdown they run already, and enabling them again changes nothing. The other ways
    // out rely on this call.
    ThawTextureCameras();
    // Begin adds the handler on each visit, so without this a second visit would have it twice.
    menuSceneRoot->viewGamePause->listOptions->EventCancel.RemoveAll(this);
    menuSceneRoot->viewGamePause->TransitionOutDirectly();
    menuSceneRoot->TransitionOutDirectly();
    for (const Ref<Player>& player : stateGame->Players())
        player->timingIndicator->Refresh();
}

void StateGamePause::Update() {
    StateMenuModuleBase::Update();
    // In the background the countdown stands still instead of starting the song there.
    if (!isResuming || BackgroundExecution::IsInBackgroundExecution())
        return;
    resumingTimer -= Engine::Time::UnscaledDelta();
    if (resumingTimer <= 0)
        return ReturnToGame();
    // A digit stays until the time left is below it, also when the time lands on a whole second.
    if (resumingTimer < lastShownResumeDigit - 1) {
        // With 3 on the title, 2.0 left keeps the 3, and 1.98 left gives floor(2.98) = 2. A long
        // update from 2.9 to 0.5 goes straight to floor(1.5) = 1.
        lastShownResumeDigit = std::floor(resumingTimer + 1);
        SetPauseLabel(Engine::ToText(lastShownResumeDigit));
    }
}

void StateGamePause::GotoStateTitle() {
    CleanupGame();
    StateMenuModuleBase::GotoStateTitle();
}

// Runs after Begin has set isPauseState; End refreshes the indicators once more after clearing it.
// End does not bring the HUDs back: ReturnToGame does that.
void StateGamePause::HoldGame() {
    for (const Ref<Player>& player : stateGame->Players()) {
        player->timingIndicator->Refresh();
        player->playerHUD->HideHud(true);
    }
    Engine::Time::SetScale(0);
    for (const Ref<Engine::InputPlayer>& player : Engine::InputMapping::Current().GamePlayers())
        player->StopVibration();
    FreezeTextureCameras();
}

void StateGamePause::ShowMenu() {
    ViewGamePause& view = *menuSceneRoot->viewGamePause;
    view.listOptions->EventCancel.Add(this, &StateGamePause::HandleEventCancel);
    PopulateMenu();
    // The countdown leaves a digit in the title and hides the buttons. The view belongs to the
    // menu and not to this state, so both are set afresh on each visit.
    SetPauseLabel(ApplicationSession::Current().GetString("menu.pause"));
    SetPauseButtonsActive(true);
    MapSignal("SignalGameResume", &StateGamePause::OnResume);
    MapSignal("SignalGameReplay", &StateGamePause::OnReplay);
    MapSignal("SignalOptions", &StateGamePause::OnSelectOptions);
    MapSignal("SignalGameQuit", &StateGamePause::OnQuit);
    MapSignal("SignalGameGotoResult", &StateGamePause::OnGotoResult);

    view.TransitionIn();
    menuSceneRoot->viewGameInfo->TransitionOutDirectly();
    viewSettingsMenu->SetActive(false);
    const UIList::Rows& buttons = view.listOptions->Buttons();
    // The number of rows depends on the content and on the first boot, so a remembered index may
    // lie past the end: 2 with two rows becomes 1. The list must have at least one row for at() to
    // succeed.
    defaultSelectedItem = Engine::Clamp(defaultSelectedItem, 0, std::ssize(buttons) - 1);
    RemapInputHelper::SetCurrentSelectedSceneObject(buttons.at(defaultSelectedItem)->Owner());
}

void StateGamePause::PopulateMenu() {
    using Item = std::shared_ptr<UIItemData>;
    UIList& list = *menuSceneRoot->viewGamePause->listOptions;
    // A copy of the list, so the first-boot changes below do not reach the menu's own content.
    std::vector<Item> items = list.Owner().GetComponent<UIListContent>()->Content;
    // The first boot offers a way to skip ahead in place of quitting and replaying: four entries
    // that include both of those become 4 + 1 - 2 = 3.
    if (gameSession->isInFirstBoot) {
        const Item skip = items.emplace_back(std::make_shared<UIItemData>());
        skip->label = ApplicationSession::Current().GetString("cutscene.skip");
        skip->signal = menuModule->database.GetFirstAttribute<SignalObject>("SignalGameGotoResult");
        // Entries without a signal are kept, and the null test has to come before Name().
        std::erase_if(items, [](const Item& item) {
            return item->signal &&
                   (item->signal->Name() == "SignalGameQuit" || item->signal->Name() == "SignalGameReplay");
        });
    }
    list.Populate(
        items, [](const Item& item, Engine::Button& row) { View::PopulateButton(*item, row); },
        UIItemData::OnSubmitRelay);
}

void StateGamePause::SetPauseLabel(std::string_view text) {
    Engine::SceneObject& pauseLabel = Holder().Child(0).Child(0).Owner();
    // The localized label is switched off first, which leaves the text to this class.
    if (const auto label = pauseLabel.GetComponent<UILocalizationLabel>())
        label->SetEnabled(false);
    pauseLabel.GetComponent<Engine::Text>()->SetString(text);
}

void StateGamePause::SetPauseButtonsActive(bool active) {
    Holder().Child(1).Owner().SetActive(active);
}

// The parts below are found by position: the first child of child 0 is the title and child 1 holds
// the buttons. Reordering the hierarchy breaks SetPauseLabel and SetPauseButtonsActive.
Engine::Transform& StateGamePause::Holder() const {
    return *menuSceneRoot->viewGamePause->Transform().Find("Holder");
}

bool StateGamePause::AcceptAction() {
    if (Engine::Time::Unscaled() < interactiveAt)
        return false;
    // A second press in the same visit fails the test above.
    interactiveAt = never;
    PlayMenuConfirmSound();
    return true;
}

void StateGamePause::OnResume() {
    // Resuming has its own gate, so another press or cancel does not start the three seconds
    // again.
    if (std::exchange(isResuming, true))
        return;
    resumingTimer = lastShownResumeDigit = ResumingSeconds;
    SetPauseLabel(Engine::ToText(lastShownResumeDigit));
    // Shuts out replay, options, quit and the jump to the results during the countdown.
    interactiveAt = never;
    PlayMenuConfirmSound();
    SetPauseButtonsActive(false);
    // The cameras return at the start of the countdown, so the picture is live before time moves
    // again.
    ThawTextureCameras();
}

void StateGamePause::HandleEventCancel(UIList&, Engine::SceneObject&) {
    OnResume();
}

void StateGamePause::OnReplay() {
    if (!AcceptAction())
        return;
    AudioModule::AudioProvider().StopAll(soundFade, true);
    // The same game object is entered again, so it has to be reset before the change of state.
    stateGame->ResetGame();
    ChangeState(stateGame);
}

void StateGamePause::OnSelectOptions() {
    if (!AcceptAction())
        return;
    constexpr int optionsItem = 2;
    constexpr float optionsInDelay = 0.1f;
    // Stored before leaving, so that Begin selects the same row on the way back.
    defaultSelectedItem = optionsItem;
    // The options get a clone of the live settings, and a shared pointer to this state that keeps
    // it alive meanwhile.
    ChangeState(std::make_shared<StateOptionsMenu>(gameSession, GlobalSettings::Live().Clone(),
                                                   optionsInDelay, false, shared_from_this(), false, 0));
}

void StateGamePause::OnQuit() {
    if (!AcceptAction())
        return;
    CleanupGame();
    Services::Analytics::GetService().UncompletedSongEvent(*gameSession->levelDefinition);
    stateGame->DisposeTracks();
    // Scaled time is still at zero here, so a delay on it would not run out.
    DelayedAction::UnscaledTime().Delay(
        quitDelay,
        {this, [this] {
             // Everybody who played stays joined for the next song.
             if (gameSession->isSingleplayer)
                 ChangeState(
                     std::make_shared<StateSelectSongSingleplayer>(gameSession, 0, true, true, false));
             else
                 ChangeState(std::make_shared<StateSelectSongMultiplayer>(gameSession, 0, true, true, false));
         }});
}

void StateGamePause::OnGotoResult() {
    if (AcceptAction())
        stateGame->GotoGameResults();
}

void StateGamePause::ReturnToGame() {
    menuSceneRoot->viewGamePause->TransitionOut();
    AudioModule::AudioProvider().ResumeAll();
    // Cleared before the change of state, so that a further Update cannot return to the game
    // twice.
    isResuming = false;
    ChangeState(stateGame);
    if (stateGame->OnHold)
        stateGame->OnHold(false);
    // HoldGame hid the HUDs. In the first boot they are not brought back here.
    if (!gameSession->isInFirstBoot)
        for (const Ref<Player>& player : stateGame->Players())
            player->playerHUD->ShowHud(true);
}

// Shared by quitting and going to the title. Without a level only the controllers, the sound and
// the HUDs are dealt with.
void StateGamePause::CleanupGame() {
    stateGame->QuietenControllers();
    AudioModule::AudioProvider().StopAll(soundFade, true);
    for (const Ref<Player>& player : stateGame->Players())
        player->playerHUD->Owner().SetActive(false);
    if (const Ref<LevelSceneRoot> level = stateGame->levelSceneRoot) {
        StateGame::GatherStrayObjects(*level);
        level->Cleanup();
    }
}

} // namespace Vornhalt::Tovrask
