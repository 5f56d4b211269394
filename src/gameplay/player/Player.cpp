/*
 * Ties one player's ship, steering, camera, score and HUD together, mostly by passing events on. A
 * change of section closes the score of the last one, swaps the ship and then informs the steering
 * and the camera. Changes of boost state and boost charge are turned into effects, sounds and HUD
 * updates. Score, statistics, difficulty and input are reached through playerSetting, which has to
 * be assigned before the methods that use them are called.
 */
#include "gameplay/player/Player.h"

#include "audio/items/AudioItem.h"
#include "audio/song/MusicHandler.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "flow/session/GameSession.h"
#include "framework/math/HSBColor.h"
#include "framework/time/GameTime.h"
#include "gameplay/chart/GlobalTimingSettings.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Boost.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/ship/ActiveOnPlayerLevels.h"
#include "gameplay/ship/ShipMount.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "gameplay/ship/ShipVariant.h"
#include "gameplay/spawning/SpawnMode.h"
#include "input/touch/TouchController.h"
#include "services/achievements/AchievementTracker.h"
#include "world/camera/GameCamera.h"
#include "world/track/LevelManager.h"
#include "world/trails/SplineGuideLineManager.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Tovrask {
namespace {

float GraceBeats(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return 4;
    case Difficulty::Hard:
        return 1;
    default:
        return 2;
    }
}

// Empty for a section that has no ship of its own; ChangedMode then keeps the present ship.
std::optional<ShipMount::ShipType> ShipFor(ModeType modeType) {
    switch (modeType) {
    case ModeType::List:
        return ShipMount::ShipType::List;
    case ModeType::Bounce:
        return ShipMount::ShipType::Doduvar;
    case ModeType::Freefly:
        return ShipMount::ShipType::Freefly;
    default:
        return std::nullopt;
    }
}

} // namespace

ENGINE_REGISTER(Player);

void Player::MaterialAndName::Describe(Engine::Fields& fields) {
    fields("Name", Name);
    fields("Material", Material);
    fields("ChangeColor", ChangeColor);
}

void Player::Describe(Engine::Fields& fields) {
    fields("TimingSettings", TimingSettings);
    fields("PumpAddSFX", PumpAddSFX);
    fields("PumpFailSFX", PumpFailSFX);
    fields("L1Limit", L1Limit);
    fields("pickupColorMaterial", pickupColorMaterial);
    fields.AddMethod("SetPickupColor", this, &Player::SetPickupColor);
    fields.AddMethod("HideShowDoduvarBounceTrailRenderers", this,
                     &Player::HideShowDoduvarBounceTrailRenderers);
    fields.AddMethod("EnableDolphins", this, &Player::EnableDolphins);
}

void Player::OnValidation(const OperationResultHandler& /*handler*/) {
    shipMount = GetElement<ShipMount>("*/ShipMount");
    if (const Ref<Engine::Transform> found = FindTransform("*/Dolphins"))
        dolphins = found->Owner();
    timingIndicator = GetElement<ShipTimingIndicator>("*/ShipTimingIndicator");
    touchController = GetElement<TouchController>("*/TouchController");
}

void Player::OnUpdate() {
    static constexpr Engine::PropertyId tunnelRotation = "_TunnelRotation";
    // Until a setting is assigned, the player is not in use and nothing is updated.
    if (!playerSetting)
        return;
    // The walker's rotation is in degrees, while the shader property is set in radians.
    for (const Ref<Engine::Material>& material : rotationMaterials)
        if (material)
            material->SetFloat(tunnelRotation, walker->rotation * Engine::radiansPerDegree);
    // While game time stands still, the HUD's animations are advanced by hand.
    if (playerHUD && !GameTime::Instance().isRunning)
        playerHUD->ManualUpdateAnimations();
}

void Player::ChangedMode(const ModeSet& modeSet, double modeEndTime) {
    const ModeType modeType = modeSet.Spawn->generator->modeType;
    // Comes first, so the finished section is recorded before anything switches to the new one.
    RecordFinishedSection(modeType);

    if (const std::optional<ShipMount::ShipType> ship = ShipFor(modeType))
        shipMount->TransformInto(*ship);
    steering->ChangedMode(modeSet, modeEndTime);
    // Asked for after TransformInto, so that the steering gets the animator of the ship that is
    // now current.
    if (const Ref<Engine::Animator> animator = shipMount->GetCurrentShipAnimator())
        steering->ChangeShipAnimator(animator);

    gameCamera->ChangedMode(modeType);
    gameCamera->ShowPlayer(Index());
}

// Sections of one kind that follow each other count as one.
void Player::RecordFinishedSection(ModeType nextMode) {
    std::optional<ModeType>& currentMode = PlayerStatistics().CurrentModeType;
    // There is nothing to record before the first section, when no mode is set yet.
    if (currentMode && currentMode != nextMode) {
        // The result reads the current mode and the event counts, so it must be stored before the
        // counts are reset and the mode is replaced.
        PlayerStatistics().AddModeResult(GetCurrentModeResult(), EarnsAchievements());
        PlayerScore().ResetModeEvents();
    }
    currentMode = nextMode;
}

ModeResult Player::GetCurrentModeResult() const {
    const Vornhalt::PlayerScore& score = PlayerScore();
    const Vornhalt::PlayerStatistics& statistics = PlayerStatistics();
    // The last stored total is what the score was when this section began: with 1200 stored and
    // 2000 now, the section earned 800.
    const int scoreBefore = statistics.ModeResults.empty() ? 0 : statistics.ModeResults.back().TotalScore;
    return {statistics.CurrentModeType.value_or(ModeType::None), score.ScorePoints - scoreBefore,
            score.ScorePoints, score.ModeMaxEvents, score.ModeActualEvents};
}

void Player::SplineGeometryOutro() {
    // Only List sections have an outro to trigger here.
    if (steering->modeType == ModeType::List)
        walker->levelManager->TriggerOutMode();
}

int Player::AddScoreAndModify(int points) {
    // The chain and the boost multiply each other: 50 points with a chain multiplier of 4 during a
    // boost earn 400. The product is also returned, so that the caller knows what was really
    // added.
    const int earned = points * PlayerScore().CurrentChainMultiplier * (battleHandler->IsBoostActive ? 2 : 1);
    PlayerScore().AddScore(earned);
    return earned;
}

double Player::GetGracePeriodUntilTime() const {
    const float beats = GraceBeats(playerSetting->playerGameSession->Difficulty);
    // At half a second a beat, Easy gets 2 seconds, Hard half a second and the other difficulties
    // 1 second. The result is a point in song time, not a length.
    return musicHandler->PlaybackTime() + beats * musicHandler->SecondsPerBeat;
}

void Player::OnBoostStateChanged(bool active) {
    // Set before the HUD update at the end, which refreshes the chain display.
    PlayerScore().boostIsActive = active;
    AchievementTracker::EvaluateBoost(*this, active);
    if (active) {
        steering->boost->ActivateBoost(*steering);
    } else {
        steering->boost->DeactivateBoost(*this, true);
        // Treats what is left in the meter as a gain from 0, so the ship shows it again. If it is
        // enough for another boost and none is active, the ready sound and the HUD prompt come
        // back too.
        OnBoostValueChanged(0, battleHandler->Boost());
    }
    PlayerScore().UpdateHUD(HUDComponentFlag::Chain);
}

void Player::OnBoostValueChanged(float oldValue, float newValue) {
    // Being full enough and being able to start are kept apart: during a boost the ship is still
    // told that the charge suffices, but no prompt appears.
    const bool isEnough = newValue >= BattleHandler::BOOST_ACTIVATION_THRESHOLD;
    const bool canStart = isEnough && !battleHandler->IsBoostActive;
    // Only a gain makes a sound; charge that drains stays silent.
    if (newValue > oldValue) {
        if (canStart)
            steering->boost->PlaySfx_BoostReady();
        else
            steering->boost->PlaySfx_BoostFill();
    }
    shipMount->BoostValueChanged(newValue, isEnough);
    if (canStart)
        playerHUD->DisplayBoostReady(musicHandler->PlaybackTime(), *this);
}

void Player::OnPlayerLevelChange(int tierIndex, const PlayerLevelDefinition& /*tierData*/,
                                 bool /*hasIncremented*/) {
    // Entries may be null and are then skipped.
    for (const Ref<ActiveOnPlayerLevels>& object : activeOnPlayerLevels)
        if (object)
            object->SetLevel(tierIndex);
}

void Player::OnLevelUpAnticipation() {
    const int tier = PlayerScore().ScoreTier.CurrentLevel;
    // At the highest tier there is nothing to announce: with 4 levels, tier 3 gives 4 < 4, which
    // is false. The first boot shows no level-up pickup either.
    if (!gameSession->isInFirstBoot && tier + 1 < PlayerLevelPump::LevelCount())
        placePickups->MakeLevelUpPickup(tier);
}

int Player::Index() const {
    // Needs playerSetting, as do the accessors for score, statistics, timing and input below; none
    // of them checks for null.
    return playerSetting->playerIndex;
}

PlayerScore& Player::PlayerScore() const {
    return playerSetting->playerGameSession->PlayerScore;
}

PlayerStatistics& Player::PlayerStatistics() const {
    return playerSetting->playerGameSession->PlayerStatistics;
}

const TimingSetting& Player::Timing() const {
    // Looked up on each call, so a changed difficulty takes effect at once.
    return TimingSettings->For(playerSetting->playerGameSession->Difficulty);
}

Engine::InputPlayer& Player::RemapPlayer() const {
    return *playerSetting->input.remapPlayer;
}

bool Player::EarnsAchievements() const {
    return gameSession->isSingleplayer && !gameSession->isInFirstBoot;
}

Ref<SplineGuideLineManager> Player::SplineGuideLineManager() {
    // Searched for on first use and then kept; as long as none is found, each call searches again.
    if (!splineGuideLineManager)
        splineGuideLineManager = Owner().GetComponentInChildren<Vornhalt::SplineGuideLineManager>();
    return splineGuideLineManager;
}

double Player::PlaybackTimeWithInputLatency() const {
    return musicHandler->PlaybackTime();
}

double Player::Time() const {
    return GameTime::Instance().Time();
}

Ref<Engine::Material> Player::GetSharedMaterial(Ref<Engine::Material> sourceMaterial) {
    // The reference is to the table's own entry, so filling it below makes later calls with the
    // same source share one copy. Changing that copy changes everything that uses it for this
    // player.
    Ref<Engine::Material>& copy = sharedMaterials[sourceMaterial];
    if (!copy)
        copy = sourceMaterial->Copy(*this);
    return copy;
}

void Player::RegisterMaterialForRotation(Ref<Engine::Material> material) {
    // Registering twice has no effect, so OnUpdate sets each material once.
    if (std::ranges::find(rotationMaterials, material) == rotationMaterials.end())
        rotationMaterials.push_back(material);
}

void Player::SetPickupColor(Color color) {
    // Choosing a colour also switches the trails on, even if they were hidden before.
    HideShowDoduvarBounceTrailRenderers(true);
    for (const MaterialAndName& entry : pickupColorMaterial) {
        // Built afresh for each entry, so one entry's shift in saturation does not carry over to
        // the next. A saturation of 0.6 with a ChangeColor of -0.2 gives 0.4. Alpha is forced to
        // 1, whatever the given colour has.
        HSBColor tint(color.WithAlpha(1));
        tint.s += entry.ChangeColor;
        entry.Material->SetColor(entry.Name, tint.ToColor());
    }
}

void Player::HideShowDoduvarBounceTrailRenderers(bool on) {
    // Collected once, on first use. Inactive objects are included, because the ship may be hidden
    // at that moment and its trails would otherwise be left out.
    if (DoduvarBounceTrailRenderers.empty())
        shipMount->ShipDoduvar->Owner().AppendComponentsInChildren(DoduvarBounceTrailRenderers,
                                                                   Engine::Inactive::Include);
    for (const Ref<Engine::TrailRenderer>& trail : DoduvarBounceTrailRenderers)
        trail->SetEnabled(on);
}

void Player::EnableDolphins(bool on) {
    // Needs the object that OnValidation looks up; there is no check for null here.
    dolphins->SetActive(on);
}

} // namespace Vornhalt::Tovrask
