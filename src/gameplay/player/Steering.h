#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Transform.h"
#include "framework/Vocabulary.h"
#include "framework/tween/Smoothing.h"
#include "gameplay/chart/ModeType.h"
#include "gameplay/player/MappedPickupTiming.h"

#include <optional>

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {
class AudioItem;
}

namespace Vornhalt {

class Boost;
class CameraController;
class Jump;
class Pickup;
class ShipPickupStreakSettings;
class Walker;
struct ModeSet;
struct PlayerLevelDefinition;

/// Turns one player's input into the ship's movement across the track, and hits and misses into scoring.
/// The walker carries the ship along; this moves it within the walker's frame.
class Steering final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Ref<Tovrask::Player> owner);
    /// Once an update, after the pickups have been placed. It does nothing while the game clock is stopped.
    void ManualUpdate();
    /// A section of the chart has begun.
    void ChangedMode(const ModeSet& modeSet, double endTime);
    void ChangeShipAnimator(Ref<Engine::Animator> animator);
    /// Running holds are dropped, neither paid nor failed.
    void Reset();

    /// The lane across the road in Bounce sections, and the lane around the track in all others.
    int GetCurrentLane(ModeType mode) const;
    /// Whether the ship is where it can catch a note of that lane; in free flight, that very note.
    bool IsInPosition(int lane, ModeType mode, const Pickup& freeflyPickup) const;
    /// Where the ship must be to fly through the note.
    glm::vec2 FlightTarget(const Pickup& pickup) const;
    /// In the walker's frame, without `ShipOffset`.
    glm::vec3 ShipLocalPosition() const { return {shipTargetLocalPosition + tweenPosition, 0}; }
    /// Where the steering has put the ship, without the tween between modes.
    glm::vec2 ShipTargetLocalPosition() const { return shipTargetLocalPosition; }

    /// Whether the note is still to be hit, and near enough to its time for a finger or a button to reach it.
    bool IsInReach(const Pickup& pickup) const;
    /// Seconds between now and when the note is seen to reach the ship.
    double TimingError(const Pickup& pickup) const;
    /// Whether a tap or a press now hits it, rather than spoils it.
    bool WouldHit(const Pickup& pickup) const;

    /// Takes a note that a finger or a button has reached, `absDiff` seconds from its time.
    void CollectPickup(Pickup& pickup, bool isSuccessful, double absDiff);
    /// Judges a note of free flight, by where the ship is, once its time has come.
    void CollectInFlight(Pickup& pickup);
    /// Takes the notes that this update's key and button presses reach.
    void CollectPickups();
    /// Scores a hit or a miss, once for each note. A miss without a note is a crash.
    void OnPickupEffectAndScoringGoodOrBad(Ref<Pickup> pickup, bool isSuccessful, double absDiff,
                                           bool playPickupSound = false);

    void OnPhysicallyPickedUp(Pickup& pickup);
    void OnPhysicallyCollided(Engine::Collider& collider);
    void OnPickedUpJump(double jumpTime);
    /// Tiers do not change how the ship handles.
    void OnTierChange(int /*tierIndex*/, const PlayerLevelDefinition& /*tierData*/, bool /*hasIncremented*/) {
    }

    // The run of hits in free flight, from 0 to 3, which the ship's trails show.
    void ResetFreeflyTier();
    void IncrementFreeflyTier();
    void DecrementFreeflyTier();

    // Unset until `Setup`.
    Ref<Tovrask::Player> player;
    Ref<Walker> walker;
    /// The ship mount.
    Ref<Engine::Transform> ship;
    Ref<Jump> jump;
    Ref<Boost> boost;
    Ref<CameraController> cameraController;
    std::optional<MappedPickupTiming> mappedPickupTiming;

    /// Those of the running section.
    ModeType modeType = ModeType::List;
    SteerMode steerMode = SteerMode::Roll;
    /// Where the ship is steered to in the walker's frame: x to the right, y up.
    glm::vec2 shipTargetLocalPosition{0};

    /// Takes the stick away in free flight.
    bool disableInput = false;
    /// Set by the first journey. Lane changes do not heed it.
    bool disableRoll = false;

private:
    /// A note that is being held, and the filler that rides with the ship meanwhile.
    struct Hold {
        Ref<Pickup> note;
        Ref<Pickup> filler;
    };

    /// The ship's way back to the middle after a change of steer mode.
    struct Glide {
        glm::vec2 from;
        double startTime;
        float elapsed = 0;
    };

    // Steering.cpp
    void OnLateUpdate() override;
    void SetupTimingButtons();
    void EnterSteerMode();
    void SetFreeflyTier(int tier);
    /// Those of the shape that is shown, if one is.
    Ref<ShipPickupStreakSettings> ShipDecorations() const;
    void TriggerShipAnimation(int triggerHash);
    double SongTime() const;
    float SecondsPerBeat() const;

    // SteeringScoring.cpp
    void CollectByButton(Pickup& pickup);
    bool IsPressSpent(const Pickup& pickup) const;
    void ReportStarSet(Pickup& pickup, bool isSuccessful);
    void ScoreHit(Pickup& pickup, double absDiff);
    void AnimateHit(const Pickup& pickup);
    void ScoreMiss(Ref<Pickup> pickup);
    void FailNote(Pickup& pickup);

    // SteeringHolds.cpp
    bool IsStrumButtonHeld() const;
    void StartStrumHold(Pickup& note);
    Ref<Pickup> SpawnFiller(const Pickup& note);
    void UpdateStrumHold();
    void HoldStrum(const Hold& hold);
    void PayHoldBonus(const Pickup& note);
    void ReleaseStrum(bool releasedBeforeStrumEnded, Pickup& note);
    void DropHolds();

    // SteeringMovement.cpp
    void UpdateShipInput();
    glm::vec2 SteeringInput(bool freeFly) const;
    int UpdateLaneChange();
    void ChangeLane(int direction);
    void UpdateCoast();
    void RollShipInSplineTurns();
    void StartShipTransition();
    void UpdateShipTransition();

    // SteeringFreeFly.cpp
    void UpdateFreeFly();
    void Fly(glm::vec2 steer);
    /// Gives how far outside it was.
    float KeepInsideFlyArea();
    void TurnInFlight(glm::vec2 steer, float distanceOutside);
    void RollInFlight(glm::vec2 steer);
    glm::vec2 LocalFrameFixedVelocity() const;

    /// How hard the ship steers in free flight for a deflection from 0 to 1.
    Engine::Curve FlyControl = Engine::Curve::Linear(0, 0, 1, 1);
    Ref<Modules::AudioModules::AudioItem> ChangeLaneSound;
    /// Lit while a strum button speeds the ship up in free flight.
    std::vector<Ref<Engine::ParticleSystem>> FreeflyEngines;
    glm::vec2 ShipOffset{0};
    float FlySteerSpeed = 5;
    float FlyDamp = 0.2f;
    float FlySpring = 100;
    // Degrees of roll in free flight: for each unit of smoothed steering, of sideways speed, and of input.
    float RollOnSteering = 1;
    float FlyMaxRollVelocity = 5;
    float FlyMaxRoll = 120;
    float FlyRollLerp = 0.2f;
    /// How much of its distance outside the fly area the ship keeps in one update.
    float FreeflyForceAreaLerp = 0.7f;

    Ref<Engine::Animator> shipAnimator;
    double modeEndTime = 0;
    double modeChangedAtTime = 0;
    double prevUpdatePlaybackTime = 0;
    glm::quat newLocalShipRotation = Engine::noRotation;
    std::optional<Glide> repositionFunction;
    glm::vec2 tweenPosition{0};

    /// The direction of the latest lane change, until the input is back in the middle.
    int prevRoll = 0;
    /// The lane of the road that the ship is sliding to, and the one that it is over.
    int rollLane = 1;
    int currentLane = 0;

    Smoothing smoothFly;
    /// Seconds of flight that the smoothing has still to be stepped through.
    double smoothFlyLag = 0;
    glm::vec2 prevSteerDirection{0};
    int freeflyTier = 0;
    /// On the game clock.
    double lastCollisionGracePeriodEndsAtTime = 0;

    std::vector<Hold> holds;
    /// The eighths of a beat, and the points before multipliers, that have been paid. All holds share them.
    int lastMod = 0;
    int strumRewardedPoints = 0;

    /// Collecting can spawn a pickup, so the live list is walked in this copy.
    std::vector<Ref<Pickup>> tempPickups;
    /// The notes that this update's presses have taken.
    std::vector<Ref<Pickup>> pressedPickups;
};

} // namespace Vornhalt
