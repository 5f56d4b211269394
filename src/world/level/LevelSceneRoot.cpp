/*
 * Runs a level scene from its opening to its disposal: it finds the scene's sky, transitions and
 * listeners, creates players, canvases and pickups, and passes on the song's time at each update.
 * OnValidateSceneRoot has to come first, as later methods use what it found. SetMusicHandler
 * supplies the clock, OnUpdate feeds it to listeners and zones and then updates the players, and
 * OnLateUpdate finishes their pickup work. The root also makes sessions for a developer's start,
 * which reach a start state through a hook that belongs to no single root.
 */
#include "world/level/LevelSceneRoot.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/pickups/PickupPool.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "input/RemapJoystickAssigner.h"
#include "world/level/UpdateListener.h"
#include "world/sky/TovraskSky.h"
#include "world/sky/TransitionHub.h"
#include "world/zones/TransitionRunner.h"

namespace Vornhalt {
namespace {

using Tovrask::GameSession;
using Tovrask::Player;

// Reached through Engine::Global by the static methods. Disposing of a root clears only the
// instance, so the maker of start states stays set from one root to the next.
struct Shared {
    Ref<LevelSceneRoot> instance;
    LevelSceneRoot::StartStateMaker makeStartState;
};

/// A root's own comes first, as another world's scene may still be open.
template <class T>
Ref<T> FindFor(const LevelSceneRoot& root) {
    const Ref<T> own = root.Owner().GetComponentInChildren<T>();
    return own ? own : Engine::FindFirst<T>();
}

template <class T>
void DestroyObjectsOf(std::vector<Ref<T>>& components) {
    for (const Ref<T>& component : components)
        if (component)
            Engine::Destroy(component->Owner());
    components.clear();
}

} // namespace

ENGINE_REGISTER(LevelSceneRoot);

Ref<LevelSceneRoot> LevelSceneRoot::Instance() {
    return Engine::Global<Shared>().instance;
}

LevelSceneRoot::StartStateMaker& LevelSceneRoot::StartStateHook() {
    return Engine::Global<Shared>().makeStartState;
}

void LevelSceneRoot::Describe(Engine::Fields& fields) {
    fields("sky", sky);
    fields("RenderSceneInSky", RenderSceneInSky);
    fields("CubemapSkyMaterial", CubemapSkyMaterial);
    fields("CubemapSkyMaterialInMultiplayer", CubemapSkyMaterialInMultiplayer);
    fields("ShowSnowParticles", ShowSnowParticles);
    fields("SnowStartType", SnowStartType);
    fields("CustomLensDirtTextureOnePlayer", CustomLensDirtTextureOnePlayer);
    fields("CustomLensDirtTextureTwoPlayers", CustomLensDirtTextureTwoPlayers);
    fields("CustomLensDirtTextureThreeOrFourPlayers", CustomLensDirtTextureThreeOrFourPlayers);
    fields("roadNormal", roadNormal);
    fields("objectToRemoveInMultiplayer", objectToRemoveInMultiplayer);
    fields("objectToEnableInMultiplayer", objectToEnableInMultiplayer);
    fields("levelSceneDefinition", levelSceneDefinition);
    fields("LevelInEditor", LevelInEditor);
    fields("PlayersInEditor", PlayersInEditor);
    fields("DifficultyInEditor", DifficultyInEditor);
    fields("StartAtCustomTime", StartAtCustomTime);
    fields("CustomTime", CustomTime);
    fields("FirstBoot", FirstBoot);
    fields("SkipTierLoops", SkipTierLoops);
}

void LevelSceneRoot::OnValidateSceneRoot(const OperationResultHandler&) {
    Engine::Global<Shared>().instance = this;
    transitionHub = FindFor<TransitionHub>(*this);
    AssertField(transitionHub, "transitionHub");
    transitionRunner = FindFor<Tovrask::TransitionRunner>(*this);
    AssertField(transitionRunner, "transitionRunner");
    // Inactive objects count as well, so a listener is called even while its object is switched
    // off.
    startListeners = Owner().GetComponentsInChildren<StartListener>(Engine::Inactive::Include);
    updateListeners = Owner().GetComponentsInChildren<UpdateListener>(Engine::Inactive::Include);

    if (!sky)
        sky = FindFor<TovraskSky>(*this);
    // DisableContinousReflectionProbes uses the sky unchecked, so this condition has to fail first
    // when there is none.
    if (AssertField(sky, "sky") && RenderSceneInSky)
        DisableContinousReflectionProbes();
}

void LevelSceneRoot::OnDisposeSceneRoot() {
    // The root owns the handler it was given and destroys it here. Subscribers are then dropped
    // without a last call.
    Engine::Destroy(std::exchange(musicHandler, nullptr));
    MusicHandlerChanged.Clear();
    startListeners.clear();
    updateListeners.clear();
    // Another root may have been validated since and taken the place; clearing without this test
    // would unset that one.
    if (Instance() == Ref(this))
        Engine::Global<Shared>().instance = nullptr;
}

void LevelSceneRoot::StartGame(GameSession& gameSession) {
    Engine::Scenes::SetActive(Owner().Scene());
    Owner().SetActive(true);
    for (const Ref<StartListener>& listener : startListeners)
        if (listener)
            listener->OnStartGame(gameSession);
}

void LevelSceneRoot::Cleanup() {
    for (const Ref<Player>& player : playerObjects)
        player->Reset(false);
    Owner().SetActive(false);
}

void LevelSceneRoot::OnUpdate() {
    // Without a handler there is no song time to pass on, but the players below are still updated.
    if (musicHandler) {
        for (const Ref<UpdateListener>& listener : updateListeners)
            if (listener)
                listener->UpdateGame(musicHandler->PlaybackTime(), musicHandler->SecondsPerBeat);
        if (transitionRunner)
            transitionRunner->UpdateTime(musicHandler->PlaybackTime());
    }
    // Everybody's notes are in place before anybody can hit one.
    for (const Ref<Player>& player : playerObjects)
        player->placePickups->ManualUpdate();
    for (const Ref<Player>& player : playerObjects)
        player->steering->ManualUpdate();
}

void LevelSceneRoot::OnLateUpdate() {
    // The second half of the pickup work begun in OnUpdate, after every player has been steered.
    for (const Ref<Player>& player : playerObjects)
        player->placePickups->CompleteManualUpdate();
}

void LevelSceneRoot::SetMusicHandler(Ref<TimingWindow::MusicHandler> handler) {
    // Stored before it is announced, so the root already holds the new handler when a subscriber
    // runs. A null handler is announced as well.
    musicHandler = handler;
    MusicHandlerChanged(handler);
}

const std::vector<Ref<Player>>& LevelSceneRoot::CreatePlayerObjects(const EntityDatabase& entityDatabase,
                                                                    int count, bool isSingleplayer) {
    // Canvases go with the players, so GetPlayerCanvases has to be called after this, or its
    // canvases are destroyed again. The returned list is the member itself and changes with the
    // next call.
    DestroyObjectsOf(playerObjects);
    DestroyObjectsOf(playerCanvases);
    const Ref<Player> source = isSingleplayer ? entityDatabase.Player : entityDatabase.PlayerMultiplayer;
    for (int index = 0; index < count; ++index)
        playerObjects.push_back(Engine::Instantiate(source, Transform()));
    return playerObjects;
}

const std::vector<Ref<Engine::Canvas>>&
LevelSceneRoot::GetPlayerCanvases(const EntityDatabase& entityDatabase, int count) {
    while (std::ssize(playerCanvases) < count)
        playerCanvases.push_back(Engine::Instantiate(entityDatabase.PlayerCanvas, Transform()));
    // The list grows but does not shrink here: with four canvases and a count of 2, the last two
    // are switched off and all four are returned, so its size is not the number of players.
    for (int index = 0; index < std::ssize(playerCanvases); ++index)
        playerCanvases[index]->Owner().SetActive(index < count);
    return playerCanvases;
}

std::shared_ptr<PickupPool> LevelSceneRoot::GetPickupPool(const EntityDatabase& entityDatabase, int players) {
    // Both arguments matter only to the call that builds the pool; later calls share it as it is.
    if (!pickupPool) {
        pickupPool = std::make_shared<PickupPool>();
        pickupPool->Setup(entityDatabase.Pickups, Transform());
        pickupPool->WarmupAll(players);
    }
    return pickupPool;
}

void LevelSceneRoot::StartZones() {
    transitionHub->SetLevelSceneRoot(this);
}

void LevelSceneRoot::SetupReflectionProbes(int playerCount) {
    if (playerCount > 1)
        DisableContinousReflectionProbes();
}

void LevelSceneRoot::DisableContinousReflectionProbes() {
    sky->Init();
    sky->useReflectionProbes = false;
    sky->DisableContinousReflectionProbes();
}

Ref<Engine::Texture> LevelSceneRoot::GetCustomLensDirtTexture(int playerCount) const {
    if (playerCount == 1)
        return CustomLensDirtTextureOnePlayer;
    return playerCount == 2 ? CustomLensDirtTextureTwoPlayers : CustomLensDirtTextureThreeOrFourPlayers;
}

Applications::StateFactory LevelSceneRoot::NewStartState() {
    // The clamped number is written back to the field, so a 0 entered there becomes 1.
    PlayersInEditor = Engine::Clamp(PlayersInEditor, 1, GameSession::MAX_PLAYERS);
    return StartStateFor({.level = LevelInEditor,
                          .scene = levelSceneDefinition,
                          .players = PlayersInEditor,
                          .difficulties = DifficultyInEditor,
                          .startAt = StartAtCustomTime ? std::optional(CustomTime) : std::nullopt,
                          .isFirstBoot = FirstBoot,
                          .skipsTierLoops = SkipTierLoops});
}

Applications::StateFactory LevelSceneRoot::StartStateFor(const DeveloperStart& start) {
    // The session is made now, not when the factory runs, so a start without a level throws here,
    // and repeated calls of the factory share one session. The hook is read only when the factory
    // runs and has to be set by then.
    return [session = CreateDeveloperSession(start)] { return StartStateHook()(session); };
}

std::shared_ptr<GameSession> LevelSceneRoot::CreateDeveloperSession(const DeveloperStart& start) {
    if (!start.level || start.difficulties.empty())
        throw std::runtime_error("A developer's start needs a level and a difficulty");
    // Clamped here too, since StartStateFor can be handed a number that did not pass through
    // NewStartState.
    const int players = Engine::Clamp(start.players, 1, GameSession::MAX_PLAYERS);

    std::shared_ptr<GameSession> session = GameSession::Create();
    // Instantiated, so that the scenes set below go into the session's own definition. Both take
    // the same scene, whatever the number of players.
    session->levelDefinition = Engine::Instantiate(start.level);
    session->levelDefinition->sceneDefinition = start.scene;
    session->levelDefinition->multiplayerScene = start.scene;
    session->isInEditMode = true;
    session->isInFirstBoot = start.isFirstBoot;
    session->isSingleplayer = players == 1;
    session->devSkipTierLoops = start.skipsTierLoops;
    session->devStartAtCustomTime = start.startAt.has_value();
    if (start.startAt)
        session->devStartSongAt = *start.startAt;

    for (int index = 0; index < players; ++index) {
        const std::shared_ptr<PlayerSetting> player = session->Join();
        // Players beyond the list take its last difficulty: two entries for four players give the
        // first once and the second three times. The check for an empty list above keeps the
        // subtraction from wrapping round.
        player->SetDifficulty(
            start.difficulties[std::min<std::size_t>(index, start.difficulties.size() - 1)]);
        if (index == 0)
            RemapJoystickAssigner::AssignAllControllers(player->input.remapPlayer);
        else
            player->input.isControlledByAutoplayer = true;
    }
    return session;
}

} // namespace Vornhalt
