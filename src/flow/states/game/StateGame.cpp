/*
 * Runs a song from its reveal to its pause or results. Begin either resumes a game that is set up
 * or queues a chain of steps that sets it up behind a black screen. Update drives that chain,
 * starts the song once inTransition has been cleared, then moves playback and tracks and looks for
 * pause requests. Two flags steer all this: hasBeenSetup tells a resume from a fresh start, and
 * inTransition holds the song back during the reveal. ResetGame clears the first, so that the next
 * Begin is a fresh start.
 */
#include "flow/states/game/StateGame.h"

#include "audio/song/MusicDefinition.h"
#include "audio/song/MusicHandler.h"
#include "audio/sync/MusicSyncModule.h"
#include "engine/core/Log.h"
#include "engine/input/InputMapping.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/MenuHelpers.h"
#include "flow/states/game/StateGameEnd.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/BackgroundExecution.h"
#include "framework/components/LifetimeComponents.h"
#include "framework/time/GameTime.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Player.h"
#include "input/RemapInputHelper.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/StatusViews.h"
#include "ui/views/ViewGameInfo.h"
#include "world/dioramas/DioramaModule.h"
#include "world/level/LevelSceneRoot.h"
#include "world/track/LevelManager.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Tovrask {
namespace {

constexpr int pauseAction = RemapConsts::Action::UI_Options;

// In seconds.
constexpr float settlingTime = 0.1f;
// Serves as both the length of the fade and the wait after it, so the menu ends just as the fade
// does.
constexpr float fadeInTime = 0.3f;
constexpr float songInformationTime = 5;
constexpr float songInformationLeavingTime = 1;

/// A controller that is missing this early in the song does not pause it.
constexpr double controllerGrace = 1;

// Kept outside the state so that the static IsInGameState can be asked without one. BeginForRealz
// raises it and End lowers it, so it is down during the pause and the results.
struct Running {
    bool isInGameState = false;
};

} // namespace

bool StateGame::IsInGameState() {
    return Engine::Global<Running>().isInGameState;
}

StateGame::StateGame(std::shared_ptr<GameSession> session) : gameSession(std::move(session)) {}

// Defined here because the header only declares several of the types that the members refer to.
StateGame::~StateGame() = default;

void StateGame::Begin() {
    // A first start that is put off here is made up for in Update, which tries again as long as
    // the reveal is pending.
    if (!BackgroundExecution::IsInBackgroundExecution())
        BeginForRealz();
}

void StateGame::End() {
    Engine::Global<Running>().isInGameState = false;
}

void StateGame::Update() {
    ApplicationState::Update();
    if (!hasBeenSetup && !levelSceneRoot)
        return LeaveUnplayableSong();
    // Comes before the test of inTransition because a step of this chain clears that flag. It also
    // has to run on during the song, as the later steps take the song's title away.
    chainReaction.Update();
    if (inTransition) {
        if (!IsInGameState() && !BackgroundExecution::IsInBackgroundExecution())
            BeginForRealz();
        return;
    }
    // A clock at rest here means a song that has yet to start. On a resume, BeginForRealz sets the
    // clock going again, so the song does not start over.
    if (!GameTime::Instance().isRunning)
        StartSong();
    musicSyncModule->UpdatePlayback();

    // Behind another application the game pauses and still takes this update's requests, so that none is
    // left over for after the resume. However many ask in one update, the game pauses once.
    std::shared_ptr<PlayerSetting> pauseOwner;
    if (BackgroundExecution::IsInBackgroundExecution())
        pauseOwner = gameSession->FirstPlayer();
    // These two pause at once in the first player's name, before the tracks move in this update.
    if (GameSystems::GameSystem::FocusLost() ||
        Engine::InputMapping::Current().SystemPlayer()->Action(pauseAction).down)
        return GotoGamePause(gameSession->FirstPlayer());
    for (const Ref<Player>& player : players)
        player->walker->levelManager->Update(*player);
    CheckPauseRequests(std::move(pauseOwner));
}

void StateGame::OnApplicationPaused(bool) {
    GotoGamePause(gameSession->FirstPlayer());
}

void StateGame::GotoStateTitle() {
    GotoGamePause(gameSession->FirstPlayer());
}

// Can be called during the reveal, when there may be no players and no music handler yet; the loop
// and PauseSong allow for both. The song is halted before the state changes, and the pause gets
// this object so that it can come back to it.
void StateGame::GotoGamePause(std::shared_ptr<PlayerSetting> player) {
    for (const Ref<Player>& ship : players)
        ship->playerHUD->HideHud(false);
    if (OnHold)
        OnHold(true);
    PauseSong();
    ChangeState(std::make_shared<StateGamePause>(Self(), gameSession, std::move(player)));
}

void StateGame::GotoGameResults() {
    // Emptied before it is called, so the same hook cannot run twice. It runs while the music and
    // the clock are still as the song left them.
    std::exchange(OnEndGame, nullptr)();
    if (musicHandler)
        musicHandler->StopMusic(0);
    GameTime::Instance().Pause();
    ChangeState(std::make_shared<StateGameEnd>(gameSession, Self()));
}

void StateGame::ResetGame() {
    // Steps left over from the last reveal, such as hiding the song's title, would otherwise run
    // into the replay.
    chainReaction.Clear();
    hasBeenSetup = false;
    if (musicHandler) {
        musicHandler->StopMusic(0);
        // The handler can outlast this round. If the old listener stayed, a set-up that adds it
        // again would have the end of the song reported twice.
        musicHandler->SongComplete.RemoveAll(this);
    }
    GameTime::Instance().Pause();
    for (const Ref<Player>& player : players)
        player->Reset(false);
}

void StateGame::DeactivateSceneRoot() {
    levelSceneRoot->Owner().SetActive(false);
}

void StateGame::QuietenControllers() const {
    // Goes through the session's players rather than those on the track, so it also works before
    // the set-up.
    for (const std::shared_ptr<PlayerSetting>& player : gameSession->Players()) {
        player->input.remapPlayer->StopVibration();
        RemapInputHelper::ResetPlayerColor(*player);
    }
}

void StateGame::GatherStrayObjects(LevelSceneRoot& level) {
    for (const Ref<MoveToRootAtStart>& stray : Engine::FindAll<MoveToRootAtStart>())
        stray->Transform().SetParent(level.Transform());
}

void StateGame::DisposeTracks() {
    gameSession->Dispose();
    for (const Ref<Player>& player : players)
        if (player)
            player->walker->levelManager->Dispose();
}

void StateGame::ToggleAutoPilot() {
    // Each autopilot is flipped by itself: if one is on and another off, they swap. Players
    // without one are passed over.
    for (const Ref<Player>& player : players)
        if (player->autoPilot)
            player->autoPilot->SetEnabled(!player->autoPilot->IsEnabled());
}

MenuSceneRoot& StateGame::Menu() const {
    return *menuModule->GetSceneRoot<MenuSceneRoot>();
}

Ref<MusicDefinition> StateGame::Song() const {
    return gameSession->levelDefinition->MusicDefinition;
}

std::shared_ptr<StateGame> StateGame::Self() {
    // Needs the state to be owned by a shared_ptr already, so it cannot be used in the
    // constructor.
    return std::static_pointer_cast<StateGame>(shared_from_this());
}

void StateGame::BeginForRealz() {
    // The next update leaves for the songs.
    if (!hasBeenSetup && !levelSceneRoot)
        return;
    Engine::Global<Running>().isInGameState = true;
    ReportPresence();
    if (hasBeenSetup) {
        // Paused during the reveal, there is nothing to resume: the song starts when the reveal ends.
        if (!inTransition) {
            // The set-up is still in place, so the song goes on from where it was held.
            musicHandler->ResumeMusic();
            GameTime::Instance().Resume();
        }
        return;
    }

    // Already true on the first start, but a replay finds it false from the reveal before.
    inTransition = true;
    Menu().StartMenu();
    Menu().FadeOutBlack(0);
    musicSyncModule->SetMidiEnabled(true);
    SwitchMultiplayerObjects();
    QueueReveal();
    MenuHelpers::UpdateQualitySettingsOnLoad();
    // The call above applies the saved cap only if the quality level changed, so it is applied
    // here for the unchanged case as well.
    MenuHelpers::ApplyOverridesToQualitySettings();
}

void StateGame::LeaveUnplayableSong() {
    Engine::Log::Error("The song of {} cannot be played without its scene {}; back to the songs",
                       gameSession->levelDefinition->levelId,
                       gameSession->levelDefinition->sceneDefinition->sceneName);
    if (gameSession->isSingleplayer)
        ChangeState(std::make_shared<StateSelectSongSingleplayer>(gameSession, 0, true, false, false));
    else
        ChangeState(std::make_shared<StateSelectSongMultiplayer>(gameSession, 0, true, false, false));
}

void StateGame::ReportPresence() const {
    const std::string song = Engine::Format("{0}-{1}", Song()->ArtistName, Song()->SongName);
    GameSystems::GameSystem& platform = ApplicationSession::Current().GameSystem();
    if (gameSession->isSingleplayer)
        platform.SetPresence_Playing(song);
    else
        platform.SetPresence_Splitscreen(song);
}

void StateGame::SwitchMultiplayerObjects() const {
    const bool isMultiplayer = !gameSession->isSingleplayer;
    // The first list is destroyed in multiplayer and left alone in single player. The second is
    // switched either way, so it does not depend on how the scene was saved.
    if (isMultiplayer)
        for (const Ref<Engine::SceneObject>& object : levelSceneRoot->objectToRemoveInMultiplayer)
            Engine::Destroy(object);
    for (const Ref<Engine::SceneObject>& object : levelSceneRoot->objectToEnableInMultiplayer)
        object->SetActive(isMultiplayer);
}

// Queues the steps without running any; Update works through them. With the song named, the fade
// starts about 0.1 seconds after the set-up, the menu ends at 0.4, the title leaves at 5.4 and the
// menu camera goes off at 6.4. In the first boot no title is shown and the camera goes off at 0.4.
// In multiplayer it is not turned off here.
void StateGame::QueueReveal() {
    const bool namesSong = gameSession->isSingleplayer && !gameSession->isInFirstBoot;
    chainReaction.Clear();
    chainReaction.AddAction([this] {
        dioramaModule->HideDiorama();
        SetupGame();
    });
    chainReaction.AddDelay(settlingTime);
    chainReaction.AddAction([this] {
        // Update tests this flag right after the chain, so the song can start in the same update,
        // while the picture is still fading in.
        inTransition = false;
        Menu().FadeInBlack(fadeInTime);
    });
    chainReaction.AddDelay(fadeInTime);
    chainReaction.AddAction([this, namesSong] {
        Menu().EndMenu();
        if (namesSong)
            ShowSongInformation();
    });
    if (namesSong) {
        chainReaction.AddDelay(songInformationTime);
        chainReaction.AddAction([this] { Menu().viewGameInfo->TransitionOut(); });
        chainReaction.AddDelay(songInformationLeavingTime);
    }
    if (gameSession->isSingleplayer)
        chainReaction.AddAction([this] { Menu().TurnOffMenuCamera(); });
}

void StateGame::ShowSongInformation() const {
    // The step before has just ended the menu, so it is started again to show the title.
    Menu().StartMenu();
    ViewGameInfo& view = *Menu().viewGameInfo;
    // A view that is already up is neither filled nor brought in a second time.
    if (view.Owner().IsActive())
        return;
    view.SetGameSession(*gameSession);
    view.TransitionIn();
}

void StateGame::StartSong() {
    Menu().viewGameStart->TransitionOutDirectly();
    GameTime::Instance().StartGameTime();
    musicHandler->StartMusic();
    // Called last, so that the hook finds the clock and the music started; the first boot sets its
    // timers from here.
    std::exchange(OnStartGame, nullptr)();
}

void StateGame::PauseSong() {
    if (musicHandler)
        musicHandler->PauseMusic();
    GameTime::Instance().Pause();
}

void StateGame::CheckPauseRequests(std::shared_ptr<PlayerSetting> owner) {
    // Of several requests in one update, the last owns the pause. After the first, here or before, a
    // controller lost asks for nothing; a press still does.
    for (const std::shared_ptr<PlayerSetting>& player : gameSession->Players()) {
        // With player 1 pressing pause and player 2 without a controller, player 1 owns the pause.
        // The other way round, player 2's press takes it over from player 1's lost controller.
        if (!IsAskingForPause(*player, !owner && IsInGameState()))
            continue;
        owner = player;
        if (!player->input.IsConnected())
            Engine::Log::Info("'{}' has no controllers!", player->input.remapPlayer->Name());
    }
    for (const Ref<Player>& player : players)
        if (std::exchange(player->playerHUD->shouldPauseGame, false))
            owner = player->playerSetting;
    if (owner)
        GotoGamePause(owner);
}

bool StateGame::IsAskingForPause(const PlayerSetting& player, bool hasNobodyAskedYet) const {
    const bool hasLostController =
        hasNobodyAskedYet && !player.input.IsConnected() && musicHandler->PlaybackTime() > controllerGrace;
    return player.input.remapPlayer->Action(pauseAction).down ||
           (hasLostController && !gameSession->isInFirstBoot);
}

} // namespace Vornhalt::Tovrask
