/*
 * Moves the ship according to the steering mode: by turning the walker to another lane, by sliding
 * between three lanes or by handing over to free flight. Steering runs only when song time has
 * moved on, whereas the glide after a change of mode runs on engine time. The target position
 * moves at once, while the glide keeps a separate offset in tweenPosition that fades to zero.
 */
#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "flow/session/PlayerSetting.h"
#include "framework/math/Easing.h"
#include "framework/math/Math.h"
#include "framework/time/GameTime.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Boost.h"
#include "gameplay/player/Jump.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/ship/ShipAnimation.h"
#include "gameplay/spawning/TimedModes.h"
#include "gameplay/spawning/generators/Generators.h"
#include "input/RemapInputHelper.h"
#include "input/touch/TouchController.h"
#include "world/track/LevelManager.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

void Steering::UpdateShipInput() {
    UpdateShipTransition();

    const double now = SongTime();
    // The new time is stored even when the update is skipped. After a jump back from 10.0 to 9.5
    // only that one update is lost, and 9.6 steers again.
    if (now <= std::exchange(prevUpdatePlaybackTime, now))
        return;
    switch (steerMode) {
    case SteerMode::Roll:
        return ChangeLane(UpdateLaneChange());
    case SteerMode::Coast:
        return UpdateCoast();
    case SteerMode::Fly:
        return UpdateFreeFly();
    }
}

glm::vec2 Steering::SteeringInput(bool freeFly) const {
    if (player->autoPilot->isEnabled)
        return player->autoPilot->SteerDirection;
    const PlayerSetting& setting = *player->playerSetting;
    const glm::vec2 stick = RemapInputHelper::GetDirectionGameplay(setting, setting.input.InverseY());
    return stick != glm::vec2(0) ? stick : player->touchController->PollDirectionGameplay(freeFly);
}

// -1 or 1 in the update in which the input goes over to that side, otherwise 0.
int Steering::UpdateLaneChange() {
    constexpr float rollThreshold = 0.5f;
    constexpr float turnTolerance = 5;
    const bool isTurning =
        !Math::AlmostEqualRelative(walker->targetRotation, walker->rotation, turnTolerance);
    // prevRoll is left alone here, so a change of side made during the turn and still held at its
    // end counts then.
    if (modeType == ModeType::Bounce || isTurning)
        return 0;

    const float x = SteeringInput(false).x;
    const int side = (x > rollThreshold) - (x < -rollThreshold);
    // Inputs of 0.3, 0.7, 0.8 and -0.6 in turn give 0, 1, 0 and -1: a held side counts once, and
    // crossing straight over counts again.
    return side == std::exchange(prevRoll, side) ? 0 : side;
}

void Steering::ChangeLane(int direction) {
    if (direction == 0)
        return;
    walker->SetRotationLane(walker->rotationLane + direction, false);
    TriggerShipAnimation(direction < 0 ? ShipAnimation::rollLeft : ShipAnimation::rollRight);
    if (ChangeLaneSound)
        AudioModule::AudioProvider().Play(ChangeLaneSound->NameHash());
}

void Steering::UpdateCoast() {
    using namespace ShipAnimation;
    jump->HandleJump();

    const int direction = UpdateLaneChange();
    const double sinceModeChange = SongTime() - modeChangedAtTime;
    const bool isChangingMode = sinceModeChange > 0 && sinceModeChange < TimedModes::CHANGE_MODE_AHEAD_TIME;
    // The input was already read above, so a press during the change of mode is used up and does
    // not follow later.
    if (direction != 0 && !isChangingMode) {
        rollLane = std::clamp(rollLane + direction, 0, 2);
        if (jump->isJumping)
            TriggerShipAnimation(direction < 0 ? bounceLeftAir : bounceRightAir);
        else
            TriggerShipAnimation(direction < 0 ? bounceLeft : bounceRight);
    }

    constexpr float slidePerBeat = 4.5f;
    // Each update covers a share of the distance that is left. At half a second a beat and 1/60
    // second an update it is 0.15.
    const float slide = slidePerBeat / SecondsPerBeat() * GameTime::Instance().DeltaUpdate();
    const float laneX = (rollLane - 1) * GeneratorBounce::LANE_WIDTH;
    shipTargetLocalPosition.x = Engine::Lerp(shipTargetLocalPosition.x, laneX, slide);
}

// Only free flight goes on to give the ship this rotation; elsewhere its animator turns it.
void Steering::RollShipInSplineTurns() {
    constexpr float lookAhead = 10;
    constexpr float blend = 0.2f;
    const std::optional<Level::ImprovedSplineData> ahead =
        walker->levelManager->GetCurrentPositionAndRotation(walker->PosInSplineZ() + lookAhead);
    if (!ahead)
        return;

    // How far the track ahead lies to the side. 0.2 units to the right aim for a roll of -15
    // degrees, or of -20 while boosting.
    const float bend = glm::dot(Transform().Right(), ahead->Position - Transform().Position());
    const float degreesPerUnit = boost->isBoosting ? 100 : 75;
    glm::vec3 angles = Engine::ToEuler(newLocalShipRotation);
    angles.z = -bend * degreesPerUnit;
    newLocalShipRotation = Engine::Slerp(newLocalShipRotation, Engine::FromEuler(angles), blend);
}

// The new mode steers from the middle at once, and the ship that is drawn catches up.
void Steering::StartShipTransition() {
    const glm::vec2 from = std::exchange(shipTargetLocalPosition, glm::vec2(0));
    // For an inactive ship the target still moves to the middle, but no glide starts.
    if (!Owner().IsActiveInHierarchy())
        return;
    repositionFunction = Glide{from, Engine::Time::Now()};
    // Sets the starting offset at once; otherwise the ship could be drawn in the middle before the
    // glide begins.
    UpdateShipTransition();
}

void Steering::UpdateShipTransition() {
    constexpr float duration = 1.3f;
    if (!repositionFunction)
        return;
    if (repositionFunction->elapsed >= duration) {
        tweenPosition = glm::vec2(0);
        repositionFunction.reset();
        return;
    }

    repositionFunction->elapsed = static_cast<float>(Engine::Time::Now() - repositionFunction->startTime);
    const float t = repositionFunction->elapsed / duration;
    // Overshooting its aim brings the height down within a fifth of a second.
    const float descent = InCommon::Easing::EaseOutExpo(0, 1.5f, t);
    tweenPosition = {Engine::SmoothStep(repositionFunction->from.x, 0, t),
                     Engine::Lerp(repositionFunction->from.y, 0, descent)};
}

} // namespace Vornhalt
