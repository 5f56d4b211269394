/*
 * Shows a marker for each lane at the ship and plays effects there for pickups. `OnUpdate` polls
 * the steering for a change of mode, lays out the lanes for the new mode and then follows the ship
 * sideways. `TriggerIn` and `TriggerOut` drive the animator, and a timer hides the sprites once
 * the fade out is over. Showing, hiding and fading share `isVisible`, `isIn` and that timer, so
 * the order in which they are changed matters.
 */
#include "gameplay/ship/ShipTimingIndicator.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "flow/session/GlobalSettings.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/GameTime.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/ship/ShipIndicatorEffect.h"
#include "world/walker/Walker.h"

#include <ranges>

namespace Vornhalt {
namespace {

constexpr int triggerIn = Engine::NameHash("In");
constexpr int triggerOut = Engine::NameHash("Out");
constexpr int triggerTick = Engine::NameHash("Tick");

constexpr int middleLane = 1;
// Used in Bounce alone, the one mode with four lanes.
constexpr int farRightLane = 3;

bool IsWanted() {
    return Tovrask::GlobalSettings::Live().displayTimingIndicator;
}

int LanesIn(ModeType modeType) {
    return modeType == ModeType::Bounce ? 4 : 3;
}

} // namespace

ENGINE_REGISTER(ShipTimingIndicator);

void ShipTimingIndicator::Describe(Engine::Fields& fields) {
    fields("updateTimingOffsetPosition", updateTimingOffsetPosition);
    fields("pickupSpacingBounce", pickupSpacingBounce);
    fields("pickupSpacingList", pickupSpacingList);
    fields("effectTemplate", effectTemplate);
    fields("effectSwipeLeftTemplate", effectSwipeLeftTemplate);
    fields("effectSwipeRightTemplate", effectSwipeRightTemplate);
}

void ShipTimingIndicator::OnValidation(const OperationResultHandler& /*handler*/) {
    player = GetElement<Tovrask::Player>("..");
    // The order is the lane index, from left to right, that the other methods use to pick a
    // sprite.
    indicatorSpriteRenderers = {GetElement<Engine::SpriteRenderer>("*/ShipTimingIndicatorLeft"),
                                GetElement<Engine::SpriteRenderer>("*/ShipTimingIndicator"),
                                GetElement<Engine::SpriteRenderer>("*/ShipTimingIndicatorRight"),
                                GetElement<Engine::SpriteRenderer>("*/ShipTimingIndicatorFarRight")};
    indicatorAnimator = GetElement<Engine::Animator>();
}

void ShipTimingIndicator::OnAwake() {
    manualOffsetPosition = Transform().LocalPosition();
    // Forced, so that the sprites are really switched off whatever `isVisible` says at this point.
    SetSpriteRendererVisible(ModeType::List, false, true);
}

void ShipTimingIndicator::OnUpdate() {
    if (!player->steering)
        return;
    // Comes before the ship is followed, so that the steps below already work with the new mode.
    if (player->steering->modeType != lastModeType)
        OnModeChange(player->steering->modeType);
    // Acts when the flag flips, and before `FollowShip` can overwrite the depth that has to be
    // saved.
    if (updateTimingOffsetPosition != std::exchange(lastPositionUpdateFlag, updateTimingOffsetPosition))
        OnUpdateTimingOffsetValueChanged();
    if (lastModeType != ModeType::Freefly)
        FollowShip();
}

void ShipTimingIndicator::TriggerIn(ModeType modeType) {
    if (std::exchange(isIn, true) || !IsWanted())
        return;
    SetSpriteRendererVisible(modeType, true, false);
    // It may come back before it has been switched off.
    CancelTimer();
    // Clears the opposite trigger, so that one still waiting does not play after this.
    indicatorAnimator->ResetTrigger(triggerOut);
    indicatorAnimator->SetTrigger(triggerIn);
}

void ShipTimingIndicator::TriggerOut() {
    constexpr double fadeSeconds = 1;
    // Clearing `isIn` first ends the mutual calls: hiding the sprites calls this method again,
    // which then returns here.
    if (!std::exchange(isIn, false))
        return;
    indicatorAnimator->ResetTrigger(triggerIn);
    indicatorAnimator->SetTrigger(triggerOut);
    // The sprites stay for the second that the fade takes. The mode is read when the timer fires,
    // not when it is set, so a change of mode in between is respected.
    if (IsActiveAndEnabled())
        timer.emplace(*this, fadeSeconds,
                      Action(this, [this] { SetSpriteRendererVisible(lastModeType, false, false); }), true);
}

void ShipTimingIndicator::TriggerTick() {
    if (IsWanted())
        indicatorAnimator->SetTrigger(triggerTick);
}

// Applies a changed setting at once. In free flight a setting that was turned on waits, and the
// indicator comes in when that mode ends.
void ShipTimingIndicator::Refresh() {
    if (!IsWanted())
        TriggerOut();
    else if (lastModeType != ModeType::Freefly)
        TriggerIn(lastModeType);
}

void ShipTimingIndicator::Reset() {
    SetSpriteRendererVisible(ModeType::List, false, true);
    // Must follow the hiding, which can itself start a fade out timer that would otherwise fire
    // after the reset.
    CancelTimer();
    lastModeType = ModeType::List;
}

glm::vec3 ShipTimingIndicator::LanePosition(int lane) const {
    // In world space, unlike the local positions used for layout and effects. A lane outside the
    // array throws `std::out_of_range`.
    return indicatorSpriteRenderers.at(lane)->Transform().Position();
}

void ShipTimingIndicator::CancelTimer() {
    if (timer)
        timer->Dispose();
}

void ShipTimingIndicator::SetSpriteRendererVisible(ModeType modeType, bool visible, bool forceSetVisibility) {
    // With the setting off, a request to show turns into one to hide, but the setting is consulted
    // only when the player has its `playerSetting`.
    if (player->playerSetting && !IsWanted())
        visible = false;
    if (visible == isVisible && !forceSetVisibility)
        return;

    // A timer left from an earlier fade out would hide sprites that are being shown now.
    CancelTimer();
    isVisible = visible;
    for (int lane = 0; lane < laneCount; ++lane)
        indicatorSpriteRenderers[lane]->Owner().SetActive(lane == farRightLane ? modeType == ModeType::Bounce
                                                                               : visible);
    LayOutLanes(modeType);
    if (!visible)
        TriggerOut();
}

void ShipTimingIndicator::LayOutLanes(ModeType modeType) {
    // Other modes keep the last layout, so the markers do not jump while they fade out into free
    // flight.
    if (modeType != ModeType::List && modeType != ModeType::Bounce)
        return;
    const int count = LanesIn(modeType);
    const float spacing = modeType == ModeType::Bounce ? pickupSpacingBounce : pickupSpacingList;
    for (int lane = 0; lane < count; ++lane)
        indicatorSpriteRenderers[lane]->Transform().SetLocalPosition(
            {(lane - (count - 1) / 2.f) * spacing, 0, 0});
}

void ShipTimingIndicator::OnModeChange(ModeType newMode) {
    if (newMode == ModeType::Freefly)
        OnEnterFreefly();
    else if (lastModeType == ModeType::Freefly && GameTime::Instance().isRunning)
        OnExitFreefly(newMode);

    if (newMode == ModeType::List || newMode == ModeType::Bounce)
        SetSpriteRendererVisible(newMode, true, true);
    // Set last, since the test for leaving free flight needs the old mode. That is why
    // `OnExitFreefly` is handed the new one.
    lastModeType = newMode;
}

void ShipTimingIndicator::OnEnterFreefly() {
    if (IsWanted())
        TriggerOut();
}

void ShipTimingIndicator::OnExitFreefly(ModeType modeType) {
    if (IsWanted())
        TriggerIn(modeType);
}

void ShipTimingIndicator::OnUpdateTimingOffsetValueChanged() {
    // Turning the flag on saves the position, and turning it off puts it back, which undoes the
    // depth written by `FollowShip`. The value saved on awake serves until then.
    if (updateTimingOffsetPosition)
        manualOffsetPosition = Transform().LocalPosition();
    else
        Transform().SetLocalPosition(manualOffsetPosition);
}

void ShipTimingIndicator::FollowShip() {
    glm::vec3 position = Transform().LocalPosition();
    position.x = player->steering->ShipLocalPosition().x;
    if (updateTimingOffsetPosition)
        position.z = player->walker->pickupDistanceOffset;
    Transform().SetLocalPosition(position);
}

void ShipTimingIndicator::PlayPickupEffect(const Pickup& pickup) {
    if (pickup.pos.type == EntityType::PickupTurnLeft)
        PlayEffect(GetSwipeLeftEffect(), middleLane);
    else if (pickup.pos.type == EntityType::PickupTurnRight)
        PlayEffect(GetSwipeRightEffect(), middleLane);
    else if (pickup.entityType >= EntityType::FieldLeft && pickup.entityType <= EntityType::FieldFarRight)
        PlayEffect(GetEffectFromPool(),
                   lastModeType == ModeType::Bounce ? pickup.pos.lane : static_cast<int>(pickup.pos.Sublane));
}

void ShipTimingIndicator::PlayEffect(ShipIndicatorEffect& effect, int lane) {
    glm::vec3 position(0, 0.1f, 0);
    // A lane that the mode does not have gets no offset, so the effect plays at the centre.
    if (lane >= 0 && lane < LanesIn(lastModeType))
        position += indicatorSpriteRenderers[lane]->Transform().LocalPosition();
    // Activated before it is played, as `PlayParticles` requires.
    effect.Owner().SetActive(true);
    effect.Transform().SetLocalPosition(position);
    effect.PlayParticles();
}

ShipIndicatorEffect& ShipTimingIndicator::GetEffectFromPool() {
    // An inactive object has finished its burst, so it can be taken again. The pool grows only
    // when all its effects are busy.
    for (const Ref<ShipIndicatorEffect>& effect : effectPool | std::views::reverse)
        if (!effect->Owner().IsActive())
            return *effect;
    return *effectPool.emplace_back(CreateEffect(effectTemplate));
}

ShipIndicatorEffect& ShipTimingIndicator::GetSwipeLeftEffect() {
    // Made on first use and then kept, so a second swipe to the same side reuses this effect even
    // if it is still playing.
    if (!swipeLeft)
        swipeLeft = CreateEffect(effectSwipeLeftTemplate);
    return *swipeLeft;
}

ShipIndicatorEffect& ShipTimingIndicator::GetSwipeRightEffect() {
    if (!swipeRight)
        swipeRight = CreateEffect(effectSwipeRightTemplate);
    return *swipeRight;
}

// On the player's layer, so that the other players do not see it.
Ref<ShipIndicatorEffect> ShipTimingIndicator::CreateEffect(Ref<ShipIndicatorEffect> source) {
    const Ref<ShipIndicatorEffect> effect = Engine::Instantiate(source, Transform());
    TransformExtensions::SetLayerToThisAndChildren(effect->Transform(), Owner().layer);
    return effect;
}

} // namespace Vornhalt
