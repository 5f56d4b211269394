/*
 * Judges notes and crashes and hands out what follows from them. CollectPickups goes through the
 * notes in reach, taking flown notes by nearness and the others by their button, and both ways
 * meet in CollectPickup. From there OnPickupEffectAndScoringGoodOrBad sends a note to ScoreHit or
 * ScoreMiss, and the note's isScored flag keeps that from happening twice. A crash takes the same
 * road without a note, so the miss path must cope with null.
 */
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "flow/session/GlobalSettings.h"
#include "framework/time/GameTime.h"
#include "gameplay/feedback/PickupEffectTrigger.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Jump.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/scoring/ScoreDefinition.h"
#include "gameplay/ship/ShipAnimation.h"
#include "input/RemapInputHelper.h"
#include "services/achievements/AchievementTracker.h"
#include "world/camera/CameraController.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

/// How near the ship must pass a note in free flight.
constexpr float catchRadius = 6;
/// Seconds after a crash in which the ship cannot crash again.
constexpr double collisionGraceSeconds = 2;

/// Where the HUD shows the note's judgement.
int HudLane(const Pickup& pickup) {
    if (pickup.pos.modeType == ModeType::List)
        return static_cast<int>(pickup.pos.Sublane);
    return pickup.pos.modeType == ModeType::Bounce ? pickup.pos.lane : 0;
}

bool ShareButton(EntityType a, EntityType b) {
    return a == b || (Pickup::IsStrumType(a) && Pickup::IsStrumType(b));
}

} // namespace

bool Steering::IsInPosition(int lane, ModeType mode, const Pickup& freeflyPickup) const {
    switch (mode) {
    case ModeType::Freefly:
        return glm::distance(FlightTarget(freeflyPickup), shipTargetLocalPosition) <= catchRadius;
    case ModeType::Bounce:
        return true;
    case ModeType::List:
        // The lane just left still counts, so a note struck during the change is not lost.
        return lane == walker->rotationLane || lane == walker->previousRotationLane;
    default:
        return lane == walker->rotationLane;
    }
}

glm::vec2 Steering::FlightTarget(const Pickup& pickup) const {
    constexpr float shipHeight = 0.15f;
    return {pickup.posInSpline.x, pickup.posInSpline.y - player->placePickups->VerticalOffset - shipHeight};
}

bool Steering::IsInReach(const Pickup& pickup) const {
    return Pickup::IsPickupable(pickup.entityType) && !pickup.isPickedUp &&
           TimingError(pickup) <= TimingSetting::FailWindow;
}

double Steering::TimingError(const Pickup& pickup) const {
    // Early and late count alike, measured from when the note is seen. For a note at 10.0 with a
    // latency of 0.05, a press at 10.08 is off by 0.03.
    return std::abs(SongTime() - pickup.pos.time - Tovrask::GlobalSettings::Live().VideoLatency());
}

bool Steering::WouldHit(const Pickup& pickup) const {
    // Within the window as the judgement has it, and as a note is missed once it is that late.
    return TimingError(pickup) < player->Timing().OkWindow &&
           IsInPosition(pickup.pos.lane, pickup.pos.modeType, pickup);
}

void Steering::CollectInFlight(Pickup& pickup) {
    const double error = TimingError(pickup);
    // No button is needed, so the note is judged in the first update that falls inside the window.
    // A ship farther away than catchRadius at that moment has missed, even if it gets there later.
    if (error <= player->Timing().PerfectWindow)
        CollectPickup(pickup, IsInPosition(0, ModeType::Freefly, pickup), error);
}

void Steering::CollectPickups() {
    // A hit hold spawns its filler through placePickups while the loop runs, so the loop goes over
    // its own list.
    tempPickups = player->placePickups->GetActivePickups();
    pressedPickups.clear();
    for (const Ref<Pickup>& pickup : tempPickups) {
        if (!IsInReach(*pickup))
            continue;
        if (pickup->pos.modeType == ModeType::Freefly)
            CollectInFlight(*pickup);
        else if (RemapInputHelper::GetButtonPressedForEntityType(*player->playerSetting, pickup->entityType))
            CollectByButton(*pickup);
    }
}

void Steering::CollectByButton(Pickup& pickup) {
    if (player->autoPilot->isEnabled)
        player->autoPilot->ClearIsPressing(pickup.entityType);
    // A turn note in another lane is passed over without harm, whereas any other note out of
    // position goes on and is judged a miss.
    const bool isTurnOfAnotherLane =
        Pickup::IsTurnType(pickup.entityType) && !IsInPosition(pickup.pos.lane, pickup.pos.modeType, pickup);
    if (isTurnOfAnotherLane || IsPressSpent(pickup))
        return;
    // Entered whether or not the note is hit, so a missed note uses up the press as well.
    pressedPickups.push_back(pickup);
    CollectPickup(pickup, WouldHit(pickup), TimingError(pickup));
}

// One press takes a whole chord, but must not spoil the note that follows it closely.
bool Steering::IsPressSpent(const Pickup& pickup) const {
    // Times are compared exactly: with the same button, two notes at 10.0 are both taken, and one
    // at 10.1 that follows waits for another press.
    return std::ranges::any_of(pressedPickups, [&](const Ref<Pickup>& taken) {
        return ShareButton(taken->entityType, pickup.entityType) && taken->pos.time != pickup.pos.time;
    });
}

void Steering::CollectPickup(Pickup& pickup, bool isSuccessful, double absDiff) {
    // Checked before the scoring sets the flag, so a note starts its hold only once.
    if (!pickup.isScored) {
        if (isSuccessful && pickup.entityType == EntityType::PickupStrumHold)
            StartStrumHold(pickup);
        ReportStarSet(pickup, isSuccessful);
    }
    OnPickupEffectAndScoringGoodOrBad(pickup, isSuccessful, absDiff, pickup.mode == ModeType::Freefly);
}

void Steering::ReportStarSet(Pickup& pickup, bool isSuccessful) {
    const StarPickupData star = pickup.StarPickupData();
    if (!star.IsActivePowerup())
        return;
    BattleHandler& battle = *player->battleHandler;
    // One miss fails the whole set, while a success matters only on its last note.
    if (!isSuccessful) {
        battle.FailStarPickup(star.SetID);
    } else if (star.IsLastInSet) {
        battle.SucceedStarPickupStreak(star.SetID);
        if (battle.CanPickUpSet(star) && !pickup.HasPlayedAudio())
            pickup.PlayStarPickup();
    }
}

void Steering::OnPickupEffectAndScoringGoodOrBad(Ref<Pickup> pickup, bool isSuccessful, double absDiff,
                                                 bool playPickupSound) {
    if (pickup) {
        pickup->isPickedUp = true;
        // The exchange gives the old value, so a note judged before stops here and is not paid
        // twice.
        if (std::exchange(pickup->isScored, true))
            return;
    }

    // Success requires a note, since ScoreHit works on the note itself; null may come only with a
    // miss.
    if (isSuccessful)
        ScoreHit(*pickup, absDiff);
    else
        ScoreMiss(pickup);

    if (pickup)
        player->pickupEffects->Pickup(isSuccessful, pickup->effectColor, *pickup, playPickupSound);
}

void Steering::ScoreHit(Pickup& pickup, double absDiff) {
    PlayerScore& score = player->PlayerScore();
    const bool isFreefly = pickup.pos.modeType == ModeType::Freefly;
    // The autopilot is scored as if it were exactly on time.
    const double error = player->autoPilot->isEnabled ? 0 : absDiff;
    const Verdict verdict = score.TapMatch(error, *player, pickup.isLevelUp, isFreefly, HudLane(pickup));
    const bool isPerfect = verdict == Verdict::Perfect;
    if (player->EarnsAchievements())
        AchievementTracker::EvaluatePickupEvent(pickup, true, isPerfect, isFreefly);

    // A note that raises the tier is already paid at the new one.
    score.ScoreTier.AddPump(isPerfect, pickup.isLevelUp);
    const ScoreDefinition& points = *player->scoreDefinition;
    player->AddScoreAndModify(isPerfect ? points.PointPerfect : points.PointImperfect);
    score.UpdateHUD(HUDComponentFlag::Chain);
    score.AddNoteEvent(*player, pickup, verdict, true, HudLane(pickup));

    pickup.Activate();
    AnimateHit(pickup);
    // Holds are not counted here; they have L1HoldCount, which is settled when they end.
    if (pickup.entityType == EntityType::PickupStrum && player->L1Count < player->L1Limit) {
        ++player->L1Count;
        player->placePickups->UpdateShowL1();
    }
}

void Steering::AnimateHit(const Pickup& pickup) {
    if (pickup.pos.modeType != ModeType::Freefly)
        return TriggerShipAnimation(ShipAnimation::onPickup);

    IncrementFreeflyTier();
    // Rolls towards the side last steered to, or to a random one when there was no sideways steer.
    const bool rollsRight =
        prevSteerDirection.x == 0 ? Engine::Random::Shared().Value() < 0.5f : prevSteerDirection.x > 0;
    TriggerShipAnimation(rollsRight ? ShipAnimation::rollRightFreefly : ShipAnimation::rollLeftFreefly);
    cameraController->DidPickupInFlyMode();
}

void Steering::ScoreMiss(Ref<Pickup> pickup) {
    if (player->EarnsAchievements())
        AchievementTracker::EvaluatePickupEvent(pickup, false, false, false);
    // Goes by the current mode, not the note's, so a crash, which has no note, lowers the tier
    // too.
    if (modeType == ModeType::Freefly)
        DecrementFreeflyTier();

    PlayerScore& score = player->PlayerScore();
    if (pickup) {
        score.AddNoteEvent(*player, *pickup, std::nullopt, !pickup->isOptional, HudLane(*pickup));
        FailNote(*pickup);
    } else {
        constexpr int noLane = -1;
        Engine::Log::Info("pickup is null?");
        score.AddModeEvent(*player, false, true, PlayerScore::noPickupTime, noLane);
    }
    score.UpdateHUD(HUDComponentFlag::All);
}

void Steering::FailNote(Pickup& pickup) {
    PlacePickupsOnPath& placement = *player->placePickups;
    const bool isHold = pickup.entityType == EntityType::PickupStrumHold;
    // A press that missed has already failed the set in ReportStarSet; the check keeps it from
    // being failed a second time.
    if (player->battleHandler->CanPickUpSet(pickup.StarPickupData()))
        player->battleHandler->FailStarPickup(pickup.StarPickupData().SetID);
    if (isHold)
        placement.StrumholdFailed(pickup.Time(), pickup.mode);
    pickup.PickupFailed();
    if (!pickup.isOptional)
        placement.MakePickupsOptional();

    // Each kind of strum loses only its own count.
    if (Pickup::IsStrumType(pickup.entityType)) {
        (isHold ? player->L1HoldCount : player->L1Count) = 0;
        placement.UpdateShowL1();
    }
}

void Steering::OnPhysicallyPickedUp(Pickup& pickup) {
    const bool isOwn = pickup.player && pickup.player->Index() == walker->playerIndex;
    // Contact takes only jump notes that belong to this walker's player, and each only once.
    if (!IsEnabled() || !isOwn || pickup.isPickedUp || pickup.entityType != EntityType::PickupJump)
        return;
    pickup.isPickedUp = true;
    OnPickedUpJump(SongTime() + Tovrask::GlobalSettings::Live().VideoLatency());
}

void Steering::OnPickedUpJump(double jumpTime) {
    jump->ExecuteJump(jumpTime);
}

void Steering::OnPhysicallyCollided(Engine::Collider& /*collider*/) {
    const double now = GameTime::Instance().Time();
    // A crash at 30.0 shuts out others up to and including 32.0.
    if (modeType != ModeType::Freefly || now <= lastCollisionGracePeriodEndsAtTime)
        return;
    lastCollisionGracePeriodEndsAtTime = now + collisionGraceSeconds;
    player->pickupEffects->ExplodeShip();
    // Without a note there is no isScored flag to stop it, so every crash past the check above
    // scores as a miss.
    OnPickupEffectAndScoringGoodOrBad(nullptr, false, 0);
    // Thrown back towards the middle.
    smoothFly.SetVelocity(-shipTargetLocalPosition);
}

} // namespace Vornhalt
