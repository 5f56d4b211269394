/*
 * Runs one pooled thing on the track from spawn to judgement: where it stands, how it looks and
 * when it sounds. Assign gives it an entity and a player, and OnSpawned then readies looks and
 * sounds from that entity. UpdatePosition does the recurring work: it starts the scheduled sound,
 * ticks the timing indicator, places the object on the track and follows the player's streak tier.
 * Activate, PickupFailed and OnPickupPassed pass the outcome to the state handler, if there is
 * one.
 */
#include "gameplay/pickups/Pickup.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "flow/session/GlobalSettings.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/math/Math.h"
#include "gameplay/pickups/looks/PickupStates.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/ship/LevelEffectHolder.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "services/settings/LocalSettings.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

using State = AbstractPickupStates::State;

constexpr int noAudioItem = std::numeric_limits<int>::min();
constexpr float hitVolume = 0.5f;
/// The seconds in which the plain hit sound gives way to that of a set's last star.
constexpr float hitFadeSeconds = 0.1f;

} // namespace

ENGINE_REGISTER(Pickup);

int Pickup::ConvertToColorIndex(EntityType type) {
    // Air notes share index 0; the other coloured types use their own enum value as the index.
    if (type == EntityType::PickupAir)
        return 0;
    if (HasColorIndex(type))
        return static_cast<int>(type);
    throw std::invalid_argument("type must be of a color, it was: " + Engine::EnumName(type));
}

void Pickup::Describe(Engine::Fields& fields) {
    fields("entityType", entityType);
    fields("mode", mode);
    fields("controlType", controlType);
    fields("color", color);
    fields("effectColor", effectColor);
    fields("PoolWarmupCount", PoolWarmupCount);
    fields("stateHandler", stateHandler);
    fields("KeepRotation", KeepRotation);
    fields("hasStrumHoldLevelEffects", hasStrumHoldLevelEffects);
    fields("strumHoldLevelEffectBase", strumHoldLevelEffectBase);
    fields("strumHoldLevelEffectTwoPlus", strumHoldLevelEffectTwoPlus);
    DescribeHints(fields);
}

void Pickup::OnValidation(const OperationResultHandler&) {
    pos.type = entityType;
    if (KeySprite)
        KeySprite->SetEnabled(false);
}

std::string Pickup::ToString() const {
    return Engine::Format("[Pickup: type {0} time {1} lane {2}]", pos.type, pos.time, pos.lane);
}

double Pickup::Time() const {
    // The latency is read anew in each call, so a changed setting also moves notes that are
    // already on the track.
    return pos.time + Tovrask::GlobalSettings::Live().VideoLatency();
}

bool Pickup::IsMatchingTimeAndIsPickupable(double time) const {
    // The comparison is exact, so the argument has to come from the same sum. The bare pos.time
    // matches only while the latency is zero.
    return time == Time() && IsPickupable(entityType);
}

void Pickup::Assign(const TrackEntity& entity, Tovrask::Player& owner) {
    ++spawnNumber;
    pos = entity;
    player = owner;
    hasBeenTimable = false;
}

void Pickup::OnSpawned() {
    if (stateHandler)
        stateHandler->Setup();
    hasPlayedAudio = hasPlayedStarPickupAudio = hasPassedTriggerTiming = false;
    isOptional = false;
    // This reads the mode that Assign stored, so Assign has to come first. In free flight the turn
    // keeps the mode it has.
    if (const auto turn = stateHandler.As<PickupStatesTurn>(); turn && IsTurnType(entityType)) {
        if (pos.modeType == ModeType::List)
            turn->SetTurnMode(PickupStatesTurn::TurnMode::Toblerone);
        else if (pos.modeType == ModeType::Bounce)
            turn->SetTurnMode(PickupStatesTurn::TurnMode::Bounce);
    }
    UpdateShowL1();
}

void Pickup::UpdatePosition(Tovrask::Player& owner, float verticalOffset, double currentTime, float speed,
                            int playerCurrentLane) {
    // The sound goes by the note's own time, but the position by Time(), which adds the video
    // latency. With a time of 10, a latency of 0.05 and a speed of 20, the sound is due at 10
    // while the note is still 1 unit ahead.
    if (!hasPlayedAudio && currentTime >= pos.time && owner.steering->modeType != ModeType::Freefly)
        PlayScheduledSound(playerCurrentLane);

    const float distanceAhead = speed * static_cast<float>(Time() - currentTime);
    if (distanceAhead <= 0 && !hasPassedTriggerTiming) {
        // The flag is set whatever the type, so the crossing is handled once for each spawn and
        // the indicator cannot tick again in later updates.
        hasPassedTriggerTiming = true;
        if (IsPickupable(entityType) && pos.modeType != ModeType::Freefly)
            owner.timingIndicator->TriggerTick();
    }

    const Walker& walker = *owner.walker;
    posInSpline = {pos.x, pos.y + verticalOffset,
                   distanceAhead + walker.pickupDistanceOffset + walker.GetZOfPickupSpline()};
    SetKeepRotation(pos.modeType == ModeType::Bounce ? Engine::noRotation : walker.ZeroRot);
    if (const std::optional<Level::ImprovedSplineData> pose = FindPose(walker))
        if (pose->Position != Transform().Position() || pose->Rotation != Transform().Rotation())
            Transform().SetPositionAndRotation(pose->Position, pose->Rotation);

    // The streak tier may go beyond the looks there are, so the highest look stands for the rest:
    // with a LEVEL_COUNT of 4, tier 6 shows level 3.
    UpdateLevel(std::min(owner.PlayerScore().ScoreTier.CurrentLevel, AbstractPickupStates::LEVEL_COUNT - 1));
}

void Pickup::SetKeepRotation(const glm::quat& localRotation) {
    for (const Ref<Engine::Transform>& child : KeepRotation)
        child->SetLocalRotation(localRotation);
}

float Pickup::Roll(const Walker& walker) const {
    if (pos.type == EntityType::Hole || pos.modeType == ModeType::Bounce || pos.modeType == ModeType::Freefly)
        return 0;
    // The lane is wrapped before it indexes the table: with three lanes, lane 4 counts as lane 1,
    // so a walker rotation of 30 gives 150 degrees.
    return walker.rotation + LANE_ROTATIONS[Math::Mod(pos.lane, Walker::laneCount)];
}

std::optional<Level::ImprovedSplineData> Pickup::FindPose(const Walker& walker) {
    if (!walker.levelManager)
        return std::nullopt;
    // The key is taken before FindPoseOnTrack runs, because that may overwrite posInSpline. The
    // track's version is part of it, so a changed track makes the stored pose invalid. A fresh
    // Placement has a null track and so never matches here.
    const Placement placement{posInSpline,
                              Roll(walker),
                              pos.type,
                              pos.modeType,
                              walker.levelManager.get(),
                              walker.levelManager->Version()};
    if (placement == lastPlacement) {
        // A repeated question must leave posInSpline as the full search did, since in free flight
        // the search moves it.
        posInSpline = placedInSpline;
        return placedPose;
    }
    placedPose = FindPoseOnTrack(walker);
    placedInSpline = posInSpline;
    lastPlacement = placement;
    return placedPose;
}

std::optional<Level::ImprovedSplineData> Pickup::FindPoseOnTrack(const Walker& walker) {
    using namespace Level::LevelPositionHelpers;
    const Level::LevelManager& track = *walker.levelManager;
    if (pos.modeType != ModeType::Freefly || !IsPickup(pos.type))
        return GetCurrentRotatedPositionAndRotation(track, posInSpline, Roll(walker));
    // In free flight a pickup's own x and y are replaced by the offset of the fly area at its
    // distance; only z is kept.
    posInSpline = {GetLevelFlyArea(track, posInSpline.z).OriginOffset, posInSpline.z};
    return GetFreeFlyPositionAndRotation(track, posInSpline.z);
}

void Pickup::Activate() {
    if (stateHandler)
        stateHandler->SetState(State::Activate);
    player->timingIndicator->PlayPickupEffect(*this);
}

void Pickup::PickupFailed() {
    if (stateHandler)
        stateHandler->SetState(State::Failed);
}

void Pickup::OnPickupPassed() {
    // The mark is set before the type is tested, so anything that goes by counts as judged. A note
    // that was judged earlier returns here and does not show a failure.
    if (std::exchange(isScored, true) || !IsPickupable(entityType))
        return;
    Engine::Log::Info("Pickup passed ");
    PickupFailed();
}

void Pickup::SetActive(bool active) {
    if (Owner().IsActive() != active)
        Owner().SetActive(active);
}

void Pickup::SetIsLevelUp(bool levelUp) {
    isLevelUp = levelUp;
    if (stateHandler)
        stateHandler->SetIsLevelUpShowing(levelUp, false);
}

void Pickup::SetLayerToPickup(int layer) {
    // The children are walked only when the layer differs from the one last set here.
    if (std::exchange(currentLayer, layer) != layer)
        TransformExtensions::SetLayerToThisAndChildren(Transform(), layer);
}

StarPickupMode Pickup::GetStarPickupMode(bool isStar) const {
    if (!isStar)
        return StarPickupMode::Normal;
    return pos.starPickupData.IsLastInSet ? StarPickupMode::StarFinalPickup : StarPickupMode::StarPickup;
}

void Pickup::ShowStarPickup(bool isStar) {
    if (const auto look = stateHandler.As<PickupStatesPickup>(); look && entityType <= EntityType::PickupUp)
        look->SetStarPickupMode(GetStarPickupMode(isStar));
}

void Pickup::UpdateLevel(int newLevel) {
    // activeLevel starts at -1, so the first level from 0 up is applied; after that only a change
    // gets through.
    if (std::exchange(activeLevel, newLevel) == newLevel)
        return;
    if (stateHandler)
        stateHandler->SetLevel(activeLevel, false);
    else
        UpdateStrumHoldLevelEffects();
}

void Pickup::UpdateStrumHoldLevelEffects() {
    if (!hasStrumHoldLevelEffects)
        return;
    // Exactly one of the two is on: the base up to level 1, the other from level 2.
    strumHoldLevelEffectBase->SetActive(activeLevel <= 1);
    strumHoldLevelEffectTwoPlus->SetActive(activeLevel > 1);
}

void Pickup::PlayScheduledSound(int playerCurrentLane) {
    // Over a wireless link the sound would come too late.
    if (LocalSettings::Instance().audioProfile != 0)
        return;
    // Strums sound whatever the lane. A lane note away from the ship stays unmarked, so later
    // updates ask again and it can still sound late, once the ship enters its lane or it is picked
    // up.
    const bool isLaneNote = IsPickup(entityType) && entityType != EntityType::PickupAir;
    if (IsStrumType(entityType))
        PlayPickupAudio(AudioShortcut::SFX_STRUM);
    else if (isLaneNote && (pos.lane == playerCurrentLane || isPickedUp))
        PlayPickupAudio(AudioShortcut::SFX_PICKUP_GOOD);
}

void Pickup::PlayPickupAudio(int audioNameHash) {
    if (HasPlayedAudio())
        return;
    // It is marked even when no sound was named, so the warning is not repeated in every update.
    hasPlayedAudio = true;
    if (audioNameHash == noAudioItem)
        Engine::Log::Warning("PlayPickupAudio no audioNameHash was specified");
    else
        AudioModule::AudioProvider().Play(audioNameHash, 0, 0, hitVolume);
}

void Pickup::PlayStarPickup() {
    IAudioProvider& audio = AudioModule::AudioProvider();
    // Only the star flag is tested, because the plain hit sound may already have started; it is
    // faded out below. While the boost sound plays nothing is marked, so a later call can still
    // play the star sound.
    if (hasPlayedStarPickupAudio || audio.IsInstancePlaying(AudioShortcut::SFX_BOOST_READY))
        return;
    audio.Stop(AudioShortcut::SFX_PICKUP_GOOD, hitFadeSeconds);
    audio.PlaySingleInstance(AudioShortcut::SFX_PICKUP_LAST_STAR);
    hasPlayedStarPickupAudio = true;
}

} // namespace Vornhalt
