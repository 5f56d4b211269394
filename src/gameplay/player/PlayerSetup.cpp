/*
 * Builds one player's ship out of the shared session, scene and audio objects, and carries it from
 * song to song. Setup stores what it is given and then calls its helpers in a fixed order, since
 * they read and fill members instead of passing results along. SetupHUD and SetupGame prepare the
 * display and the score for a start, and Reset puts track, steering, pickups and camera back
 * afterwards. Score and statistics are reached through their own objects, which is why a reset can
 * spare the score while it clears the ship.
 */
#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "audio/song/MusicHandler.h"
#include "audio/visuals/DolphinColors.h"
#include "engine/content/Assets.h"
#include "engine/input/InputPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/material/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/LevelSceneDefinition.h"
#include "framework/extensions/TransformExtensions.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/feedback/GameplayEffectsTrigger.h"
#include "gameplay/feedback/PickupEffectTrigger.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/hud/widgets/HUDCounter.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/PickupProbe.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/ship/ActiveOnPlayerLevels.h"
#include "gameplay/ship/ShipMount.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "gameplay/spawning/ModeFactory.h"
#include "gameplay/spawning/ModeSelector.h"
#include "gameplay/spawning/TimedModes.h"
#include "input/touch/TouchController.h"
#include "world/camera/GameCamera.h"
#include "world/level/LayerUtil.h"
#include "world/level/LevelSceneRoot.h"
#include "world/track/LevelManager.h"
#include "world/trails/SplineGuideLineManager.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Tovrask {

// The root, the entity database and the session are used at once and must not be null. The stages
// build on each other: the walker and the pickup probe must exist before Steering::Setup reads
// them, and steering and the camera before ListenToTiers hands them to the pump.
void Player::Setup(std::shared_ptr<PlayerSetting> setting, Ref<LevelSceneRoot> root,
                   Ref<EntityDatabase> entityDatabase, std::shared_ptr<GameSession> session,
                   std::shared_ptr<ModeFactory> factory, Ref<MusicHandler> songClock, Ref<AudioModule> audio,
                   std::shared_ptr<Level::LevelManager> levelManager) {
    playerSetting = std::move(setting);
    gameSession = std::move(session);
    modeFactory = std::move(factory);
    levelSceneRoot = root;
    musicHandler = songClock;
    audioModule = audio;
    // Counts through the member, because the `session` parameter has been moved from and is empty
    // by now.
    playerCount = std::ssize(gameSession->Players());
    scoreDefinition = entityDatabase->Score;
    activeOnPlayerLevels = root->Owner().GetComponentsInChildren<ActiveOnPlayerLevels>();

    // Must come before SetupPickups, which hands the pool on to `placePickups`.
    pickupPool = root->GetPickupPool(*entityDatabase, playerCount);
    canvas = root->GetPlayerCanvases(*entityDatabase, playerCount).at(Index());
    playerHUD = canvas->Owner().GetComponentInChildren<PlayerHUD>();
    // Hidden until SetupGame turns it on; Reset hides it again after a song.
    canvas->SetEnabled(false);

    SetupWalker(std::move(levelManager));
    SetupPickups();
    SetupCamera();
    SetupSky();
    SetupSnow();
    steering = Owner().GetOrAddComponent<Steering>();
    steering->Setup(this);
    // Reaches the children that exist now. An object attached later has to be given the player's
    // layer separately.
    TransformExtensions::SetLayerToThisAndChildren(Transform(), LayerUtil::PlayerLayer(Index()));
    Owner().SetName(Engine::Format("Player {0} remapId {1}", Index(), RemapPlayer().Id()));

    ListenToTiers();
    SetupBattleHandler(*entityDatabase);
    autoPilot = Owner().GetOrAddComponent<AutoPilot>();
    autoPilot->Setup(this);
    if (playerHUD)
        GameCamera::SetupSplitScreenRects(playerCount, Index(),
                                          Engine::RectTransform::Of(playerHUD->Owner()));
    // The component was made in SetupPickups, but its own Setup takes this player and so waits
    // until the rest is wired.
    modeSelector->Setup(musicHandler, this);
}

void Player::SetupWalker(std::shared_ptr<Level::LevelManager> levelManager) {
    walker = Owner().GetComponent<Walker>();
    walker->playerIndex = Index();
    walker->musicHandler = musicHandler;
    walker->levelManager = std::move(levelManager);
    // The first speed comes from the current tier, unlike the fixed one that ResetWalker sets.
    walker->walkerSpeed = PlayerScore().ScoreTier.CurrentLevelDefinition().Speed;
    walker->SetPosInSplineZ(0);
    walker->SnapToPosition();

    // The guide lines follow the track by themselves, but still go when the player does.
    Engine::SceneObject& guideLines = SplineGuideLineManager()->Owner();
    // Keeping the local pose means the lines have the same offsets under the scene root as they
    // had under their former parent, so their place in the world may change.
    guideLines.Transform().SetParent(levelSceneRoot->Transform(), Engine::Keep::LocalPose);
    Own(guideLines);
}

void Player::SetupPickups() {
    timedModes = Owner().GetOrAddComponent<TimedModes>();
    modeSelector = Owner().GetOrAddComponent<ModeSelector>();
    placePickups = Owner().GetOrAddComponent<PlacePickupsOnPath>();
    // Needs the pool and the mode factory, both stored earlier in Setup.
    placePickups->Setup(pickupPool, this, *modeFactory->entityDatabase);

    // Inactive children are searched too: a probe on a switched-off object would otherwise be
    // missed, and the next line dereferences the result.
    pickupProbe = Owner().GetComponentInChildren<PickupProbe>(Engine::Inactive::Include);
    pickupProbe->SetEnabled(true);
    pickupEffects = Owner().GetComponentInChildren<PickupEffectTrigger>();
    pickupEffects->Setup(*this);
    gameplayEffectsTrigger = Owner().GetComponentInChildren<GameplayEffectsTrigger>();
    gameplayEffectsTrigger->Setup(*this);
}

void Player::SetupCamera() {
    // GameCamera belongs on the same object as the engine camera, and is added there if it is not
    // present yet.
    gameCamera = Owner().GetComponentInChildren<Engine::Camera>()->Owner().GetOrAddComponent<GameCamera>();
    gameCamera->Setup(false);
    gameCamera->SetSplitScreenCamera(playerCount, Index());
    gameCamera->Rewire();
}

// Takes the first sky that exists. In multiplayer the multiplayer material wins over the general
// one. In singleplayer it is ignored even when it is the only one set, and a sky is loaded from
// the resources instead. The render settings are shared, so the setup of each player writes them
// again.
void Player::SetupSky() {
    const LevelSceneRoot& root = *levelSceneRoot;
    Ref<Engine::Material> sky = root.CubemapSkyMaterial;
    if (!gameSession->isSingleplayer && root.CubemapSkyMaterialInMultiplayer)
        sky = root.CubemapSkyMaterialInMultiplayer;
    if (!sky)
        sky = Engine::Resources::Load<Engine::Material>(root.RenderSceneInSky ? "TovraskSkyboxFullHD"
                                                                              : "TovraskSkybox");
    Engine::RenderSettings::Current().sky = sky;
}

void Player::SetupSnow() {
    const bool isSnowing = levelSceneRoot->ShowSnowParticles;
    // A ship may lack either system. Those it has are also switched off when the level shows no
    // snow, in case they were left active.
    for (const Ref<Engine::ParticleSystem>& snow :
         {shipMount->SnowParticlesMountain, shipMount->SnowParticlesCity})
        if (snow)
            snow->Owner().SetActive(isSnowing);
    if (isSnowing)
        SnowTrigger::SetParticles(this, levelSceneRoot->SnowStartType);
}

// The pump outlives the player. Each listener goes quiet with its owner, which leaves those of the next
// song's player alone.
void Player::ListenToTiers() {
    PlayerLevelPump& pump = PlayerScore().ScoreTier;
    pump.OnPumpLevelChange.Add(shipMount.Get(), &ShipMount::OnStreakTierChange);
    pump.OnPumpLevelChange.Add(steering.Get(), &Steering::OnTierChange);
    pump.OnPumpLevelChange.Add(gameCamera.Get(), &GameCamera::OnStreakTierChange);
    pump.OnPumpLevelChange.Add(this, &Player::OnPlayerLevelChange);
    pump.OnPumpMeterMaxed.Add(gameCamera.Get(), &GameCamera::OnLevelUpAnticipation);
    pump.OnPumpMeterMaxed.Add(this, &Player::OnLevelUpAnticipation);
    // Assigned where the others are added, so a new player's camera takes the place of the
    // previous listener.
    pump.OnPumpMeterNotMaxedAnymore = {gameCamera.Get(), &GameCamera::OnLevelUpAnticipationEnded};
    steering->OnTierChange(pump.CurrentLevel, pump.CurrentLevelDefinition(), false);

    // During the first boot the tier listeners above stay attached; only the two sounds below are
    // left out.
    if (gameSession->isInFirstBoot)
        return;
    // Each sound is optional, and an unset one leaves its callback as it was.
    if (PumpAddSFX)
        pump.OnPumpAdd = {this, [this] { AudioModule::AudioProvider().Play(PumpAddSFX->NameHash()); }};
    if (PumpFailSFX)
        pump.OnPumpFail = {this, [this] { AudioModule::AudioProvider().Play(PumpFailSFX->NameHash()); }};
}

void Player::SetupBattleHandler(const EntityDatabase& entityDatabase) {
    battleHandler = Owner().GetOrAddComponent<BattleHandler>();
    battleHandler->BoostStateChanged.Add(this, &Player::OnBoostStateChanged);
    battleHandler->BoostValueChanged.Add(this, &Player::OnBoostValueChanged);
    battleHandler->powerupMaterials = entityDatabase.PowerupIcons;
}

void Player::SetupHUD(const std::vector<Ref<Player>>& players) {
    if (!playerHUD)
        return;
    // The score gets its HUD first, because the counter's callback and the refresh at the end both
    // go through the score.
    PlayerScore().playerHUD = playerHUD;
    // Assigned, so that calling SetupHUD before every start replaces the callback and does not
    // stack copies.
    playerHUD->ChainMultiplierHUDCounter->onStart = {
        this, [this] { PlayerScore().UpdateHUD(HUDComponentFlag::Chain); }};
    playerHUD->Setup(Index(), players);
    playerHUD->HackReset();
    PlayerScore().UpdateHUD(HUDComponentFlag::All);
}

void Player::SetupGame() {
    if (const Ref<DolphinColors> lines =
            Owner().GetComponentInChildren<DolphinColors>(Engine::Inactive::Include))
        lines->ChangeColorsAndHide(gameSession->levelDefinition->sceneDefinition->DolphinColors);

    // Clears the old score before the chart's totals go in, so that the reset cannot act on the
    // new figures.
    PlayerScore().Reset(true);
    // The chart serves only for its totals and is destroyed at the end of the block. Without one,
    // the score stays as the reset left it.
    if (const Ref<ModesInTimeContainer> chart = gameSession->GetModes()) {
        const Difficulty difficulty = playerSetting->playerGameSession->Difficulty;
        // Both counts take the same start, so they cover the same stretch of the song: if play
        // begins 30 seconds in, both are asked from second 30.
        const double startOfPlay = musicHandler->TransitionIntoSongAt();
        PlayerScore().startOfPlay = startOfPlay;
        PlayerScore().SetMaxEvents(chart->GetTotalMaxEvents(difficulty, startOfPlay));
        PlayerScore().UnjudgedNotes = chart->GetUnjudgedCount(difficulty, startOfPlay);
        Engine::Destroy(chart);
    }
    // The reset has shown the percent of the notes that were known before: none, in a first song.
    PlayerScore().UpdateHUD(HUDComponentFlag::Score);
    canvas->SetEnabled(true);
    steering->Reset();
    gameCamera->Reset();
}

// `keepScores` spares the score alone; the tier and the statistics are cleared either way. What is
// kept lasts until the next SetupGame, which resets the score itself.
void Player::Reset(bool keepScores) {
    ResetWalker();
    touchController->Reset();
    gameCamera->groundAdjustedFOV = 0;
    gameCamera->Cleanup();
    // Drops running holds before `placePickups` is cleaned up below, so no hold is left with a
    // note from the old track.
    steering->Reset();
    timedModes->Cleanup();
    playerHUD->HideBoostReady();

    PlayerScore().ScoreTier.Reset();
    if (!keepScores)
        PlayerScore().Reset(true);
    battleHandler->Reset();
    PlayerStatistics().Reset();

    placePickups->Cleanup();
    modeSelector->Cleanup();
    gameplayEffectsTrigger->Reset();
    // Enabled as in Setup, so the next song has a working probe even if this one was switched off
    // on the way.
    pickupProbe->SetEnabled(true);
    canvas->SetEnabled(false);
    // Brings the hints back: with a limit of 4, the next song again takes four catches or holds
    // without a failure to fade them.
    L1Count = 0;
    L1HoldCount = 0;
    autoPilot->isEnabled = false;
    timingIndicator->Reset();
}

void Player::ResetWalker() {
    constexpr float startingSpeed = 25;
    // The track is reset before the walker is placed, so that the snap happens on the fresh one.
    walker->levelManager->Reset();
    walker->SetPosInSplineZ(0);
    walker->SnapToPosition();
    walker->groundSpeedBoost = 0;
    // Always 25, whatever tier the song ended in; the boost of 0 and the scale of 1 are the
    // neutral values beside it.
    walker->walkerSpeed = startingSpeed;
    walker->speedScale = 1;
    walker->ResetSpeedTween();
}

// May run before Setup has filled these members, so each is checked first.
void Player::OnDestroy() {
    if (battleHandler)
        battleHandler->Dispose();
    if (playerHUD)
        playerHUD->Dispose();
    if (modeSelector)
        modeSelector->Cleanup();
}

} // namespace Vornhalt::Tovrask
