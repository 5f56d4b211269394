/*
 * Prepares a round, both for the first start of this state and for a restart with the players it
 * already has. SetupGame runs the steps in a fixed order: session and level are reset, then the
 * song clock is readied, because the players and their charts are handed musicHandler. Zones and
 * fly-in follow once the players exist. The players list decides between building everything and
 * only giving each player a new chart.
 */
#include "flow/states/game/StateGame.h"

#include "audio/song/MusicDefinition.h"
#include "audio/song/MusicHandler.h"
#include "audio/sync/MusicSyncModule.h"
#include "engine/math/Random.h"
#include "engine/render/camera/Camera.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "framework/time/GameTime.h"
#include "gameplay/LevelModule.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/spawning/ModeFactory.h"
#include "gameplay/spawning/ModeSelector.h"
#include "gameplay/spawning/SpawnMode.h"
#include "gameplay/spawning/TimedModes.h"
#include "world/camera/GameCamera.h"
#include "world/level/LevelSceneRoot.h"
#include "world/sky/TovraskFog.h"
#include "world/track/LevelManager.h"
#include "world/track/chunks/ChunkPool.h"
#include "world/walker/Walker.h"
#include "world/zones/TransitionRunner.h"

namespace Vornhalt::Tovrask {
namespace {

/// The camera that blacks out the quarter of the screen which three players leave empty.
struct EmptyQuarter {
    // Held globally and not in StateGame, so that a later game can remove the cover which an
    // earlier one made.
    Ref<Engine::SceneObject> cover;
};

// Draws without replacement, so each of the four numbers comes up once. Drawing position 2 from
// {0, 1, 2, 3} takes 2 and leaves {0, 1, 3}; position 2 then takes 3. Callers may index the result
// with slots 0 to 3 only.
std::vector<int> ShuffledStartAnimations() {
    constexpr float millisecondsPerSecond = 1000;
    Engine::Random& random = Engine::Random::Shared();
    // Assigning through the reference reseeds the shared generator itself, so other users of it
    // continue from this seed too. A time of 1.5 seconds gives the seed 1500.
    random = Engine::Random(Engine::ToInt(Engine::Time::Real() * millisecondsPerSecond));

    std::vector<int> remaining{0, 1, 2, 3};
    std::vector<int> shuffled;
    while (!remaining.empty()) {
        const auto drawn = remaining.begin() + random.Range(0, static_cast<int>(remaining.size()));
        shuffled.push_back(*drawn);
        remaining.erase(drawn);
    }
    return shuffled;
}

} // namespace

void StateGame::SetupGame() {
    gameSession->ResetAllPlayerGameSessions();
    levelSceneRoot->StartGame(*gameSession);
    GameTime::Instance().Reset(Song()->SecondsPerBeat());
    SetupSongClock();
    levelSceneRoot->SetupReflectionProbes(std::ssize(gameSession->Players()));

    // Players left from an earlier round are kept. They need their cameras rewired, a chart tied
    // to the reset clock, and the end animation of the last round taken off.
    if (players.empty()) {
        CreatePlayers();
    } else {
        for (const Ref<Player>& player : players) {
            player->gameCamera->Rewire();
            AssignModesToPlayer(*player);
            player->gameCamera->RemoveEndAnimation();
        }
    }
    // Runs after the branch above because each HUD is given the complete list of players.
    for (const Ref<Player>& player : players)
        player->SetupHUD(players);
    levelSceneRoot->SetMusicHandler(musicHandler);
    StartZones();
    StartPlayers();

    hasBeenSetup = true;
    gameSession->isPauseState = false;
    // Whatever time scale was in force before, the round starts at normal speed.
    Engine::Time::SetScale(1);
}

void StateGame::SetupSongClock() {
    if (musicHandler) {
        musicHandler->Reset();
    } else {
        // The level scene outlasts its songs, and would otherwise gather a clock for each.
        if (const Ref<MusicHandler> earlier = levelSceneRoot->MusicHandler())
            Engine::Destroy(earlier->Owner());
        musicHandler = Engine::SceneObject::Create("MusicHandler", levelSceneRoot->Transform())
                           ->AddComponent<MusicHandler>();
    }
    const ModesInTimeContainer& chart = *gameSession->levelDefinition->ModesForMobile();
    // Both flags are needed: outside edit mode a leftover devStartAtCustomTime has no effect, and
    // the chart's own start time is used.
    const bool startsLate = gameSession->isInEditMode && gameSession->devStartAtCustomTime;
    musicHandler->Setup(Song(), musicSyncModule,
                        startsLate ? gameSession->devStartSongAt : chart.TransitionIntoSongAt.TotalSeconds(),
                        chart.EndTime);
    musicHandler->SongComplete.Add(this, &StateGame::OnSongComplete);
}

// Works in two passes. The first sets up each ship with its slot's session and adds it to players;
// the second hands that finished list to the battle handlers. One ModeFactory serves all players.
void StateGame::CreatePlayers() {
    const auto modeFactory = std::make_shared<ModeFactory>(entityDatabase);
    modeFactory->Setup(levelModule->database.GetAll<SpawnMode>());

    const auto& joined = gameSession->Players();
    const std::vector<Ref<Player>> ships =
        levelSceneRoot->CreatePlayerObjects(*entityDatabase, std::ssize(joined), gameSession->isSingleplayer);
    for (std::size_t slot = 0; slot < joined.size(); ++slot) {
        Player& player = *ships.at(slot);
        // Has to precede Setup, which is passed the session's levelManager as it stands in this
        // turn of the loop.
        gameSession->ConstructLevelManager();
        player.Setup(joined[slot], levelSceneRoot, entityDatabase, gameSession, modeFactory, musicHandler,
                     audioModule, gameSession->levelManager);
        players.emplace_back(player);
        player.modeSelector->Setup(musicHandler, player);
        AssignModesToPlayer(player);
        player.walker->levelManager->DoConnections(player);
    }
    Level::ChunkPool::Instance()->Players = players;
    CoverEmptyQuarter();
    for (const Ref<Player>& player : players)
        player->battleHandler->Setup(*player, players, !gameSession->isSingleplayer, entityDatabase);
}

void StateGame::CoverEmptyQuarter() const {
    Ref<Engine::SceneObject>& cover = Engine::Global<EmptyQuarter>().cover;
    // Comes before the count check, so that going from three players to another number also
    // removes the old cover.
    Engine::Destroy(cover);
    if (players.size() != 3)
        return;
    cover = Engine::SceneObject::Create("ClearCamera", levelSceneRoot->Transform());
    Engine::Camera& camera = *cover->AddComponent<Engine::Camera>();
    camera.clearFlags = Engine::ClearFlags::Color;
    camera.backgroundColor = Color::black;
    // With no layer to draw, the camera does nothing but clear its rectangle to black. The
    // viewport spans 0.5 to 1 across and 0 to 0.5 vertically, a quarter of the screen.
    camera.cullingMask = {};
    camera.isOrthographic = true;
    camera.orthographicSize = 1;
    camera.nearClip = 0;
    camera.farClip = 0.1f;
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
}

// Used for new and for kept players alike. The chart is set up with the player and the clock
// before timedModes receives it.
void StateGame::AssignModesToPlayer(Player& player) {
    const Ref<ModesInTimeContainer> chart = gameSession->GetModes();
    player.Own(*chart);
    chart->Setup(player, *gameSession, musicHandler);
    player.timedModes->SetModes(player.walker->levelManager, *chart, player.modeSelector, musicHandler, true);
}

void StateGame::StartZones() const {
    levelSceneRoot->StartZones();
    TransitionRunner& runner = *levelSceneRoot->transitionRunner;
    runner.SetZones(gameSession->levelDefinition->timeZones);
    // Needs at least one player, so zones start after the players are made. The fog is looked up
    // under the first player's camera mount only.
    runner.SetFogInstance(players.at(0)->walker->CameraMount->Owner().GetComponentInChildren<TovraskFog>());
}

// All players share the same fly-in set, chosen by isInFirstBoot, but each slot gets a different
// number from the shuffle, so no two start with the same animation.
void StateGame::StartPlayers() const {
    const std::vector<int> animations = ShuffledStartAnimations();
    const auto flyIn =
        gameSession->isInFirstBoot ? entityDatabase->StartAnimationFBJ : entityDatabase->StartAnimation;
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        Player& player = *players[slot];
        player.SetupGame();
        player.modeSelector->SetStartingLaneRotation();
        player.gameCamera->AddStartAnimation(flyIn, player, std::ssize(players), animations[slot]);
    }
}

} // namespace Vornhalt::Tovrask
