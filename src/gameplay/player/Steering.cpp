/*
 * Connects one ship's steering to its player and sets the order of work in an update. ManualUpdate
 * judges buttons, holds and touches first, then moves the ship and writes its local position; the
 * camera and the boost follow in the late update. ChangedMode switches the rules when a section
 * begins, and Reset returns everything to the middle of the road. Setup must come before all of
 * these, as it creates the button timing and finds the components they use.
 */
#include "gameplay/player/Steering.h"

#include "audio/items/AudioItem.h"
#include "audio/song/MusicHandler.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/time/GameTime.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Boost.h"
#include "gameplay/player/Jump.h"
#include "gameplay/player/PickupProbe.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipAnimation.h"
#include "gameplay/ship/ShipMount.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"
#include "gameplay/ship/ShipVariant.h"
#include "gameplay/spawning/SpawnMode.h"
#include "gameplay/spawning/generators/Generators.h"
#include "input/ButtonPlay.h"
#include "input/RemapConsts.h"
#include "input/touch/TouchController.h"
#include "world/camera/CameraController.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

constexpr int middleLane = 1;
constexpr int highestFreeflyTier = 3;

/// The third of the road that lies under that sideways position.
int LaneAt(float x) {
    constexpr float leftEdge = -6;
    constexpr float laneWidth = 4;
    // The lanes meet at -2 and 2. Clamping keeps positions off the road in the outer lanes: x = 5
    // gives 2.75 and becomes 2, x = -8 gives -0.5 and becomes 0.
    return Engine::ToInt(Engine::Clamp((x - leftEdge) / laneWidth, 0, 2));
}

} // namespace

ENGINE_REGISTER(Steering);

void Steering::Describe(Engine::Fields& fields) {
    fields("FlyControl", FlyControl);
    fields("ChangeLaneSound", ChangeLaneSound);
    fields("FreeflyEngines", FreeflyEngines);
    fields("ShipOffset", ShipOffset);
    fields("FlySteerSpeed", FlySteerSpeed);
    fields("FlyDamp", FlyDamp);
    fields("FlySpring", FlySpring);
    fields("RollOnSteering", RollOnSteering);
    fields("FlyMaxRollVelocity", FlyMaxRollVelocity);
    fields("FlyMaxRoll", FlyMaxRoll);
    fields("FlyRollLerp", FlyRollLerp);
    fields("FreeflyForceAreaLerp", FreeflyForceAreaLerp);
}

// Reads the player's walker, ship mount, player count and pickup probe, which must all be set by
// then.
void Steering::Setup(Ref<Tovrask::Player> owner) {
    player = owner;
    walker = player->walker;
    ship = player->shipMount->Transform();
    shipAnimator = ship->Owner().GetComponentInChildren<Engine::Animator>();
    jump = Owner().GetComponent<Jump>();
    boost = Owner().GetComponent<Boost>();
    SetupTimingButtons();

    cameraController = Owner().GetOrAddComponent<CameraController>();
    cameraController->Setup(walker, ship, player->playerCount == 2);
    player->pickupProbe->PickupEvent = {this, &Steering::OnPhysicallyPickedUp};
    player->pickupProbe->Collision = {this, &Steering::OnPhysicallyCollided};
    // Drops empty slots, so that the list holds only engines that exist.
    std::erase(FreeflyEngines, nullptr);
}

void Steering::SetupTimingButtons() {
    using namespace RemapConsts::Action;
    static constexpr MappedPickupTiming::Button buttons[] = {
        {Gameplay_Pickup_Left, EntityType::PickupLeft}, {Gameplay_Pickup_Right, EntityType::PickupRight},
        {Gameplay_Pickup_Down, EntityType::PickupDown}, {Gameplay_Pickup_Up, EntityType::PickupUp},
        {Gameplay_Field_Left, EntityType::FieldLeft},   {Gameplay_Field_Middle, EntityType::FieldMiddle},
        {Gameplay_Field_Right, EntityType::FieldRight},
    };
    // Filling this optional is what lets ManualUpdate get past its first check.
    mappedPickupTiming.emplace(buttons);
}

void Steering::ManualUpdate() {
    if (!GameTime::Instance().isRunning || !mappedPickupTiming)
        return;

    newLocalShipRotation = ship->LocalRotation();
    // Uses the position that the previous update left, since the ship moves only further down.
    // Notes are thus judged by the lane where the player last saw the ship.
    currentLane = LaneAt(shipTargetLocalPosition.x);
    // Precedes the steps that read input, so that simulated input can count in this same update.
    player->autoPilot->UpdateSimulatedInput();
    RollShipInSplineTurns();

    mappedPickupTiming->UpdateTiming(*player);
    UpdateStrumHold();
    player->touchController->CheckInput(*player);
    if (ButtonPlay::IsOn())
        CollectPickups();

    UpdateShipInput();
    // The offset goes into the transform alone; lanes are worked out from the position without it.
    ship->SetLocalPosition(ShipLocalPosition() + glm::vec3(ShipOffset, 0));
    player->touchController->UpdateEnd();
}

void Steering::OnLateUpdate() {
    // The engine can call this before Setup, when neither the camera controller nor the boost is
    // set.
    if (!cameraController)
        return;
    cameraController->UpdateMovement();
    boost->UpdateBoost(*this);
}

void Steering::ChangedMode(const ModeSet& modeSet, double endTime) {
    mappedPickupTiming->OnPickupGoodOrBadAction = {
        this, [this](Ref<Pickup> pickup, bool isSuccessful, double absDiff) {
            // Leaves out the last argument, so hits reported this way ask for no pickup sound.
            OnPickupEffectAndScoringGoodOrBad(pickup, isSuccessful, absDiff);
        }};

    const Ref<GeneratorSettings> generator = modeSet.Spawn->generator;
    // Stores the new mode and keeps the old one for the comparison below.
    const SteerMode oldSteerMode = std::exchange(steerMode, generator->SteerMode());
    modeEndTime = endTime;
    modeType = generator->modeType;
    // Ties the jump to the tempo: 2 beats at 0.5 seconds each make a jump of 1 second.
    if (const Ref<GeneratorBounce> bounce = generator.As<GeneratorBounce>())
        jump->jumpDuration = bounce->JumpLengthInBeats * SecondsPerBeat();
    // Two sections in a row with the same steer mode leave the ship where it is, with no glide.
    // `modeType` is already the new one here, as EnterSteerMode reads it.
    if (steerMode != oldSteerMode)
        EnterSteerMode();

    if (const Ref<ShipPickupStreakSettings> decorations = ShipDecorations()) {
        decorations->ShowFreeflyTrails(false);
        decorations->IsInFreeFly(modeType == ModeType::Freefly);
        ResetFreeflyTier();
    }
}

void Steering::EnterSteerMode() {
    modeChangedAtTime = SongTime();
    if (modeType == ModeType::Bounce)
        rollLane = middleLane;
    // Clears the smoothed steering, so that no movement from the last mode carries over.
    smoothFly.SetValue(glm::vec2(0));
    StartShipTransition();
    cameraController->ChangeMode(steerMode);
}

// The new animator may be null; the trigger is then skipped.
void Steering::ChangeShipAnimator(Ref<Engine::Animator> animator) {
    shipAnimator = animator;
    TriggerShipAnimation(ShipAnimation::forceIdle);
}

void Steering::Reset() {
    jump->Reset();
    boost->Reset(*player);
    mappedPickupTiming->Reset();
    DropHolds();
    disableInput = false;
    disableRoll = false;
    TriggerShipAnimation(ShipAnimation::forceIdle);

    // The target and the tween add up to the ship's position, so both must be zero to centre it.
    // The glide is dropped too, or it could go on moving the ship.
    shipTargetLocalPosition = glm::vec2(0);
    smoothFly.SetValue(glm::vec2(0));
    tweenPosition = glm::vec2(0);
    repositionFunction.reset();
    walker->SetRotationLane(0, false);
    walker->rotation = 0;
    rollLane = middleLane;
    // The game clock starts again with play, so an old end at 90 seconds would cover the first 90
    // seconds of the next run.
    lastCollisionGracePeriodEndsAtTime = 0;
    modeChangedAtTime = 0;
}

// For Bounce the answer is as old as the latest ManualUpdate, which works out `currentLane`.
int Steering::GetCurrentLane(ModeType mode) const {
    return mode == ModeType::Bounce ? currentLane : walker->rotationLane;
}

void Steering::ResetFreeflyTier() {
    SetFreeflyTier(0);
}

// At tier 3 a further hit changes nothing, and the trails are not set again.
void Steering::IncrementFreeflyTier() {
    if (freeflyTier < highestFreeflyTier)
        SetFreeflyTier(freeflyTier + 1);
}

void Steering::DecrementFreeflyTier() {
    if (freeflyTier > 0)
        SetFreeflyTier(freeflyTier - 1);
}

// The tier is stored even when no ship is shown to display it.
void Steering::SetFreeflyTier(int tier) {
    freeflyTier = tier;
    if (const Ref<ShipPickupStreakSettings> decorations = ShipDecorations())
        decorations->SetFreeflyTier(tier);
}

Ref<ShipPickupStreakSettings> Steering::ShipDecorations() const {
    const Ref<ShipVariant> variant = player->shipMount->CurrentShip();
    return variant ? variant->streakSettings : nullptr;
}

void Steering::TriggerShipAnimation(int triggerHash) {
    // A trigger for a missing or inactive animator is dropped, not kept for later.
    if (shipAnimator && shipAnimator->IsActiveAndEnabled())
        shipAnimator->SetTrigger(triggerHash);
}

double Steering::SongTime() const {
    return player->musicHandler->PlaybackTime();
}

float Steering::SecondsPerBeat() const {
    return player->musicHandler->SecondsPerBeat;
}

} // namespace Vornhalt
