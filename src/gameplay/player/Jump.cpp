/*
 * Works out the ship's height from the song time that has passed since take-off. ExecuteJump
 * stores the start, and each HandleJump turns it into progress, reads the curve and scales the
 * result by the tilt. Past progress 1 the same curve goes on into the landing, whose effect plays
 * once. A boost that starts close to the jump makes it higher, and longer where the multiplier is
 * above 1.
 */
#include "gameplay/player/Jump.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/input/InputPlayer.h"
#include "flow/session/GlobalSettings.h"
#include "framework/time/GameTime.h"
#include "gameplay/feedback/GameplayEffectsTrigger.h"
#include "gameplay/feedback/PickupEffectTrigger.h"
#include "gameplay/player/Boost.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "input/RemapConsts.h"

namespace Vornhalt {

ENGINE_REGISTER(Jump);

void Jump::Describe(Engine::Fields& fields) {
    fields("jumpSteer", jumpSteer);
    fields("jumpCurve", jumpCurve);
    fields("jumpHeight", jumpHeight);
    fields("jumpDuration", jumpDuration);
    fields("JumpSound", JumpSound);
    fields("BoostJumpScale", BoostJumpScale);
}

void Jump::OnCreate() {
    player = Owner().GetComponent<Tovrask::Player>();
}

void Jump::Reset() {
    isJumping = false;
    // So far back that the progress lies well past the end of an ordinary curve, which gives
    // height 0.
    jumpStart = longAgo;
}

void Jump::ExecuteJump(double jumpTime) {
    isBoostJump = EarnsBoostJump();
    jumpStart = jumpTime;
    // The tilt starts level, so a jump taken in the air does not inherit the lean of the last one.
    jumpDir = 0;
    isJumping = true;
    if (JumpSound)
        JumpSound->Play();
    player->gameplayEffectsTrigger->PlayJump();
}

void Jump::HandleJump() {
    const auto progress = static_cast<float>(GetPercentInJump());
    const float scale = UpdateTilt() * jumpHeight;
    const float height = progress < 1 ? HeightInAir(progress) : HeightAfterLanding(progress);
    player->steering->shipTargetLocalPosition.y = height * scale;
}

double Jump::GetPercentInJump() const {
    const double now = player->PickupTime() + Tovrask::GlobalSettings::Live().VideoLatency();
    // With the default of 2 seconds, 1 second after take-off is 0.5; a boost jump with a
    // multiplier of 2 is then at 0.25.
    return (now - jumpStart) / (jumpDuration * (isBoostJump ? jumpDurationMultiplier : 1));
}

bool Jump::BoostStartedWithinWindow() const {
    const double sinceBoost = player->PickupTime() - player->steering->boost->boostStartedAtTime;
    // The absolute value lets the boost come shortly before or after the moment that is tested.
    return std::abs(sinceBoost) < player->Timing().OkWindow;
}

bool Jump::EarnsBoostJump() const {
    return player->steering->modeType == ModeType::Bounce && BoostStartedWithinWindow();
}

float Jump::UpdateTilt() {
    const float stick = player->RemapPlayer().Axis(RemapConsts::Action::Gameplay_Move_X);
    // Uses the fixed time step, so the stick's pull on each call does not depend on the frame
    // rate.
    jumpDir = Engine::Lerp(jumpDir, stick, jumpSteer * GameTime::Instance().DeltaFixed());
    // At full tilt the jump would go four units sideways for each that it rises.
    const float fullTilt = std::atan(4.f);
    // Level gives 1 and full tilt about 0.24; half tilt still keeps about 0.79 of the height.
    return std::cos(jumpDir * fullTilt);
}

float Jump::HeightInAir(float progress) {
    // Asked again in the air, so a boost begun just after take-off still counts. Once granted it
    // stays until the next ExecuteJump, even when the window has passed.
    isBoostJump = isBoostJump || EarnsBoostJump();
    return jumpCurve.Evaluate(progress) * (isBoostJump ? BoostJumpScale.y : 1);
}

float Jump::HeightAfterLanding(float progress) {
    // True on the first call after the air phase only, which keeps the landing effect from
    // repeating.
    const bool hasJustLanded = std::exchange(isJumping, false);
    // Stretches the landing by the multiplier: at 2, progress 1.5 reads the curve at 1.25. A
    // multiplier below 1 counts as 1, which avoids dividing by zero.
    const float curveTime = 1 + (progress - 1) / std::max(jumpDurationMultiplier, 1);
    if (curveTime >= jumpCurve.EndTime())
        return 0;
    if (hasJustLanded)
        PlayLanding();
    return jumpCurve.Evaluate(curveTime);
}

void Jump::PlayLanding() const {
    constexpr float groundBelowShip = 0.4f;
    const glm::vec2 ship = player->steering->shipTargetLocalPosition;
    const PickupEffectTrigger& latestCatch = *player->pickupEffects;
    player->gameplayEffectsTrigger->PlayLand(
        {ship.x, ship.y - groundBelowShip, 0}, player->PlayerScore().ScoreTier.CurrentLevel,
        latestCatch.pickupColor, static_cast<EntityType>(latestCatch.pickupType));
}

} // namespace Vornhalt
