/*
 * Closes a run once the song is over: it switches off gameplay for the players, fades the first
 * player's HUD to black and hands over to the results, or to the intro cutscene in the first boot.
 * Begin queues the wait on a chain that Update pumps. Teardown is a separate path, CleanupGame and
 * a second later DisposeLevel, taken on the way to the title or through the callback given to the
 * cutscene. Closures on that path share ownership of this state, because they can run after it has
 * ended.
 */
#include "flow/states/game/StateGameEnd.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "audio/items/AudioItem.h"
#include "audio/song/MusicDefinition.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateCutscene.h"
#include "flow/states/menu/StateMainMenu.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/hud/HUDModule.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/PickupProbe.h"
#include "gameplay/player/Player.h"
#include "gameplay/spawning/TimedModes.h"
#include "world/camera/GameCamera.h"
#include "world/level/LevelSceneRoot.h"

namespace Vornhalt::Tovrask {
namespace {

// In seconds.
constexpr float fadeDelay = 1;
constexpr float fadeDuration = 1;
constexpr float keptBlack = 3;
constexpr float blackOverResults = 0.2f;
constexpr float blackOverCutscene = 5;
constexpr float musicFade = 3;
constexpr float levelDisposalDelay = 1;

void EndRun(Player& player) {
    player.placePickups->SetEnabled(false);
    player.timedModes->SetEnabled(false);
    player.pickupProbe->SetEnabled(false);
    player.playerHUD->OnGameEnded();
    player.gameCamera->AddEndAnimation();
}

} // namespace

StateGameEnd::StateGameEnd(std::shared_ptr<GameSession> session, std::shared_ptr<StateGame> stateGame)
    : gameSession(std::move(session)),
      stateGame(std::move(stateGame)),
      levelSceneRoot(this->stateGame->levelSceneRoot) {}

void StateGameEnd::Begin() {
    // Drops steps left from an earlier Begin, which would otherwise fire a second handover.
    chain.Clear();
    gameSession->isPauseState = true;
    IAudioProvider& audio = AudioModule::AudioProvider();
    audio.Stop(AudioShortcut::SFX_BOOST_LOOP);
    audio.Stop(AudioShortcut::SFX_STRUM_HOLD_LOOP);
    audio.Play(AudioShortcut::SFX_PASS_END_GATE);
    stateGame->QuietenControllers();

    const std::vector<Ref<Player>>& players = stateGame->Players();
    // Without players there is no HUD to fade and front() would be undefined, so the handover
    // happens at once.
    if (players.empty())
        return DoGotoGameResult();
    for (const Ref<Player>& player : players)
        EndRun(*player);
    players.front()->playerHUD->FadeToBlack(fadeDelay, fadeDuration, keptBlack);
    // 1 + 1 = 2 seconds, the same delay and duration given to the fade, so the state changes when
    // the fade is due to end.
    chain.AddDelay(fadeDelay + fadeDuration);
    chain.AddAction({this, &StateGameEnd::DoGotoGameResult});
}

void StateGameEnd::Update() {
    ApplicationState::Update();
    chain.Update();
}

void StateGameEnd::GotoStateTitle() {
    CleanupGame();
    ApplicationState::GotoStateTitle();
}

void StateGameEnd::DoGotoGameResult() {
    const std::vector<Ref<Player>>& players = stateGame->Players();
    // Bound to the HUD rather than to this state, which the change below leaves behind.
    if (!players.empty())
        DelayedAction::Time().Delay(gameSession->isInFirstBoot ? blackOverCutscene : blackOverResults,
                                    {players.front()->playerHUD.Get(), &PlayerHUD::RemoveFadeToBlack});

    if (gameSession->isInFirstBoot)
        return GotoIntroCutscene();
    std::vector<Ref<GameCamera>> cameras;
    for (const Ref<Player>& player : players)
        cameras.push_back(player->gameCamera);
    // The new state gets its own share of the game here, before End resets this one's pointer.
    ChangeState(std::make_shared<StateGameResult>(gameSession, levelSceneRoot, stateGame, cameras));
}

void StateGameEnd::GotoIntroCutscene() {
    const std::shared_ptr<GameSession> session = gameSession;
    const auto self = std::static_pointer_cast<StateGameEnd>(shared_from_this());
    ChangeState(std::make_shared<StateCutscene>(
        session, StateCutscene::introWorld, StateCutscene::introWorld,
        [session] { return std::make_shared<StateMainMenu>(session, true); },
        [self] { self->CleanupGame(); }));
}

void StateGameEnd::CleanupGame() {
    IAudioProvider& audio = AudioModule::AudioProvider();
    audio.Stop(gameSession->levelDefinition->MusicDefinition->Song()->NameHash(), musicFade);
    audio.SetSnapshot("PreviewMusicMixer", "Default", musicFade);
    // The closure owns this state, so levelSceneRoot is still there a second later. Without a
    // level nothing is scheduled.
    if (levelSceneRoot)
        DelayedAction::UnscaledTime().Delay(
            levelDisposalDelay,
            [self = std::static_pointer_cast<StateGameEnd>(shared_from_this())] { self->DisposeLevel(); });
}

void StateGameEnd::DisposeLevel() {
    levelSceneRoot->Cleanup();
    StateGame::GatherStrayObjects(*levelSceneRoot);
    if (const std::shared_ptr<StateGame> game = std::exchange(stateGame, nullptr)) {
        game->hudModule->UnloadSync();
        game->ResetGame();
    }
    gameSession->Dispose();
    // The runner's pointer is cleared together with the level; otherwise the next preload could
    // match its scene name and reuse a disposed root.
    if (const Ref<LevelSceneRoot> loaded =
            std::exchange(ApplicationRunner::Current()->currentLevelSceneRoot, nullptr))
        loaded->Dispose();
}

} // namespace Vornhalt::Tovrask
