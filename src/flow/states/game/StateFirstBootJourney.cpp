/*
 * Sets up a session with one player and one fixed level, hands it to a StateGame and then acts
 * only through the hooks it left there. When the song starts, OnStartGame locks steering and roll,
 * puts the tier low and sets three timers that give things back. When the game ends, OnEndGame
 * cancels the timers still pending and returns players and controllers to the way the menus use
 * them.
 */
#include "flow/states/game/StateFirstBootJourney.h"

#include "audio/cutscene/FBJSceneRoot.h"
#include "engine/core/Log.h"
#include "flow/session/FBJModule.h"
#include "flow/session/GameSession.h"
#include "flow/session/PlayerSetting.h"
#include "flow/states/game/StateGame.h"
#include "framework/application/BackgroundExecution.h"
#include "framework/application/DeveloperStates.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "input/RemapJoystickAssigner.h"
#include "input/RemapMenuNavigationHandler.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewCalibrationTool.h"
#include "ui/views/ViewGameLoading.h"

namespace Vornhalt::Tovrask {
namespace {

/// The tier is raised to the one before the last and then dropped this often, so that the start shows a rise
/// and two falls.
constexpr int tierDrops = 3;

using ControlMode = RemapMenuNavigationHandler::ControlMode;

// Kept for its initialiser, which registers the state under its name. The session is created when
// the function runs, not at registration.
const bool isListed = Applications::DeveloperStates::Add(
    "first-boot", "The first play of the game, then the intro video and the menus",
    [] { return std::make_shared<StateFirstBootJourney>(GameSession::Create()); });

} // namespace

StateFirstBootJourney::StateFirstBootJourney(std::shared_ptr<GameSession> gameSession)
    : StateMenuModuleBase(std::move(gameSession)) {
    // The parameter of the same name has been moved from by now, so this-> is needed to reach the
    // member.
    this->gameSession->isInFirstBoot = true;
}

Routine StateFirstBootJourney::PreloadRoutine() {
    co_yield StateMenuModuleBase::PreloadRoutine();
    co_yield LoadOrGetModule(FBJModule);
}

void StateFirstBootJourney::Begin() {
    StateMenuModuleBase::Begin();
    menuSceneRoot->viewCalibrationTool->TransitionOutDirectly();
}

void StateFirstBootJourney::Update() {
    StateMenuModuleBase::Update();
    // While the game is behind another application the hand-over waits, and is tried again at each
    // update.
    if (!BackgroundExecution::IsInBackgroundExecution())
        BeginForRealz();
}

void StateFirstBootJourney::BeginForRealz() {
    gameSession->levelDefinition = FBJModule->FBJLevel;
    gameSession->isSingleplayer = true;
    // Emptying the session first makes the player who joins next the only one, whoever was in it
    // before.
    gameSession->LeaveAll();
    const std::shared_ptr<PlayerSetting> player = gameSession->Join();
    // Every controller goes to this one player, so it does not matter which one is picked up.
    RemapJoystickAssigner::AssignAllControllers(player->input.remapPlayer);
    RemapMenuNavigationHandler::SetControllingUsers(ControlMode::FirstPlayer);
    player->SetDifficulty(Difficulty::Medium);

    sceneRoot = FBJModule->GetSceneRoot<FBJSceneRoot>();
    stateGame = std::make_shared<StateGame>(gameSession);
    // The game keeps this state through its hooks, each of which runs once.
    const auto self = std::static_pointer_cast<StateFirstBootJourney>(shared_from_this());
    stateGame->OnStartGame = [self] { self->OnStartGame(); };
    stateGame->OnEndGame = [self] { self->OnEndGame(); };
    stateGame->OnHold = [self](bool isHeld) {
        if (self->sceneRoot)
            self->sceneRoot->SetCaptionsShown(!isHeld);
    };
    // The load state set up by the base's Begin is built on this view, so the image has to be in
    // place before the state changes.
    menuSceneRoot->viewGameLoading->SetLoadingImage(FBJModule->loadingTexture);
    ChangeState(stateGame);
}

void StateFirstBootJourney::OnStartGame() {
    if (sceneRoot)
        sceneRoot->StartCutscene({this, &StateFirstBootJourney::OnCutsceneCompleted});
    // The song starts only after the reveal has run the set-up, so the list is filled by now, and
    // one player was joined.
    const Ref<Player> player = stateGame->Players().front();
    player->steering->disableInput = true;
    player->steering->disableRoll = true;
    PlayerLevelPump& tier = player->PlayerScore().ScoreTier;
    tier.DisableLevelDown = true;
    tier.LevelUpToLevel3();
    // Timers left from an earlier start would otherwise act on this one as well; on a first start
    // the handles are empty.
    RemoveTimers();
    for (int drop = 0; drop < tierDrops; ++drop)
        tier.LevelDownCheats();

    // Control comes back in steps: steering at 15.75 seconds, the top tier at 30 and the roll at
    // 59. The handles are kept so that OnEndGame can cancel whatever is still pending.
    DelayedActionTime& timer = DelayedAction::Time();
    const Ref<Steering> steering = player->steering;
    delayHandle =
        timer.Delay(inputUnlockTime, {steering.Get(), [steering] { steering->disableInput = false; }});
    delayHandle2 = timer.Delay(tierRaiseTime,
                               {player.Get(), [player] { player->PlayerScore().ScoreTier.LevelUpToMax(); }});
    delayHandle3 =
        timer.Delay(rollUnlockTime, {steering.Get(), [steering] { steering->disableRoll = false; }});
}

void StateFirstBootJourney::OnEndGame() {
    // Goes first, while the player is still there. If the game ends at 40 seconds, the roll timer
    // set for 59 is still waiting.
    RemoveTimers();
    if (sceneRoot)
        sceneRoot->CleanupScene();
    gameSession->LeaveAll();
    RemapJoystickAssigner::RemoveAllControllers();
    RemapMenuNavigationHandler::SetControllingUsers(ControlMode::SystemPlayer);
}

void StateFirstBootJourney::OnCutsceneCompleted() {
    // Nothing hangs on the end of the cutscene; the clean-up follows the end of the game.
    Engine::Log::Info("OnCutsceneCompleted\n");
}

void StateFirstBootJourney::RemoveTimers() {
    DelayedActionTime& timer = DelayedAction::Time();
    // Exchanging empties each handle as it is used, so a second call passes no handle that has
    // been removed before.
    timer.Remove(std::exchange(delayHandle, std::nullopt));
    timer.Remove(std::exchange(delayHandle2, std::nullopt));
    timer.Remove(std::exchange(delayHandle3, std::nullopt));
}

} // namespace Vornhalt::Tovrask
