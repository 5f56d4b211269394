/*
 * Flies the ship freely up, down and sideways. Each update shapes the input, moves the target
 * position by the smoothed steering, pulls it back into the allowed area and derives the ship's
 * rotation. The steps share shipTargetLocalPosition, smoothFly and newLocalShipRotation, so their
 * order matters: the pull needs the moved position, the turn needs the distance the pull found,
 * and the roll is laid over the finished turn.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/camera/Camera.h"
#include "framework/time/GameTime.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/ship/ShipAnimation.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"
#include "world/camera/GameCamera.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

using Level::ImprovedLevelFlyAreaData;

/// What the corridor closes in to over the last beats of a section.
const ImprovedLevelFlyAreaData endArea{.circleY = 1, .AreaRadius = 0, .MinimumYOffset = -3};
constexpr float closingBeats = 4.5f;

// Raises the point to the floor first and then draws it onto the circle, towards the centre. With
// the centre at the origin, radius 5 and floor -3, (6, -8) becomes (6, -3) and then about (4.5,
// -2.2).
glm::vec2 NearestPointInside(const ImprovedLevelFlyAreaData& area, glm::vec2 point) {
    point.y = std::max(point.y, area.MinimumYOffset);
    const glm::vec2 fromCentre = point - area.OriginOffset;
    if (glm::length(fromCentre) <= area.AreaRadius)
        return point;
    return area.OriginOffset + Engine::Normalized(fromCentre) * area.AreaRadius;
}

} // namespace

void Steering::UpdateFreeFly() {
    const glm::vec2 input = disableInput ? glm::vec2(0) : SteeringInput(true);
    const glm::vec2 steer = Engine::Normalized(input) * FlyControl.Evaluate(glm::length(input));

    Fly(steer);
    TurnInFlight(steer, KeepInsideFlyArea());
    RollInFlight(steer);
    prevSteerDirection = steer;

    if (shipAnimator) {
        shipAnimator->SetFloat(ShipAnimation::x, steer.x);
        shipAnimator->SetFloat(ShipAnimation::y, steer.y);
    }
    constexpr float trailThreshold = 0.1f;
    if (const Ref<ShipPickupStreakSettings> decorations = ShipDecorations())
        decorations->ShowFreeflyTrails(Engine::SquaredLength(steer) > trailThreshold);
}

void Steering::Fly(glm::vec2 steer) {
    smoothFly.damp = FlyDamp;
    smoothFly.spring = FlySpring;
    smoothFly.SetTarget(steer);
    // The smoothing and the speed are tuned to sixty steps a second. The smoothing is stepped at that rate
    // and the ship moved by the update's length, so that it flies alike at any frame rate.
    constexpr double smoothingStep = 1.0 / 60;
    // A float holds 1/60 only to within 1e-9; without this margin an update of just that length
    // could miss its step.
    constexpr double tolerance = 1e-9;
    const float seconds = GameTime::Instance().DeltaUpdate();
    // The lag carries the remainder over: an update of 0.04 seconds makes two steps and leaves
    // about 0.0067 for the next.
    for (smoothFlyLag += seconds; smoothFlyLag >= smoothingStep - tolerance; smoothFlyLag -= smoothingStep)
        smoothFly.UpdateSmoothing(static_cast<float>(smoothingStep));

    const bool isStrumming = IsStrumButtonHeld();
    const float speed = FlySteerSpeed * (isStrumming ? 1.5f : 1);
    shipTargetLocalPosition += smoothFly.Current() * speed * seconds;
    for (const Ref<Engine::ParticleSystem>& engine : FreeflyEngines)
        engine->Owner().SetActive(isStrumming);
}

float Steering::KeepInsideFlyArea() {
    constexpr float lookAhead = 10;
    ImprovedLevelFlyAreaData lastFlyArea = Level::LevelPositionHelpers::GetLevelFlyArea(
        *walker->levelManager, walker->PosInSplineZ() + lookAhead);

    // Falls from 1 to 0 over the last 4.5 beats. At half a second a beat that is 2.25 seconds, so
    // 0.9 seconds before the end it is 0.4. Earlier, and after the end, the area counts as fully
    // open.
    float openness = static_cast<float>(modeEndTime - SongTime()) / (SecondsPerBeat() * closingBeats);
    if (openness >= 0 && openness < 1)
        lastFlyArea = ImprovedLevelFlyAreaData::Lerp(endArea, lastFlyArea, openness);
    else
        openness = 1;

    const glm::vec2 inside = NearestPointInside(lastFlyArea, shipTargetLocalPosition);
    const float distanceOutside = glm::distance(inside, shipTargetLocalPosition);
    // The factor is the share of the overshoot that is kept, so the ship is held closer to the
    // edge as openness falls. For a ship inside, both points are the same and nothing moves.
    shipTargetLocalPosition = Engine::Lerp(inside, shipTargetLocalPosition, openness * FreeflyForceAreaLerp);
    return distanceOutside;
}

void Steering::TurnInFlight(glm::vec2 steer, float distanceOutside) {
    constexpr float steepestTurn = 20;
    constexpr float blend = 0.1f;
    if (!disableInput) {
        const glm::quat heading = Engine::FromEuler(glm::vec3(-steer.y, steer.x, 0) * steepestTurn);
        newLocalShipRotation = Engine::Slerp(newLocalShipRotation, heading, blend);
    }
    if (distanceOutside <= 0)
        return;

    // While it is pulled back it turns to where the camera is looking.
    constexpr float sightDistance = 20;
    const Engine::Transform& camera = player->gameCamera->Transform();
    const glm::vec3 sight = camera.Position() + camera.Forward() * sightDistance;
    const glm::vec3 towardsSight = ship->Parent()->InverseTransformPoint(sight) - ship->LocalPosition();
    const float pull = 2 * std::min(GameTime::Instance().DeltaUpdate(), distanceOutside);
    newLocalShipRotation = Engine::Slerp(newLocalShipRotation, Engine::LookRotation(towardsSight), pull);
}

void Steering::RollInFlight(glm::vec2 steer) {
    glm::vec3 angles = Engine::ToEuler(newLocalShipRotation);
    // During a glide the target has already jumped to the middle, and its gap to the drawn ship
    // would read as a great sideways speed.
    if (!repositionFunction)
        angles.z -= LocalFrameFixedVelocity().x * FlyMaxRollVelocity;
    angles.z -= steer.x * FlyMaxRoll + smoothFly.Current().x * RollOnSteering;
    // The roll goes to the ship alone. Kept in newLocalShipRotation, it would be added again in
    // every update.
    ship->SetLocalRotation(Engine::Slerp(newLocalShipRotation, Engine::FromEuler(angles), FlyRollLerp));
}

glm::vec2 Steering::LocalFrameFixedVelocity() const {
    const float step = GameTime::Instance().DeltaFixed();
    return step == 0 ? glm::vec2(0) : (shipTargetLocalPosition - glm::vec2(ship->LocalPosition())) / step;
}

} // namespace Vornhalt
