/*
 * Turns requests to go in or out into animator triggers. `In` and `Out` pass through `Animate`,
 * which stores the request and has `Fire` carry it out, now or after a delay; the instant forms go
 * straight to `TriggerNowOrOnEnable`. There a request made while the component is disabled is held
 * back, and `OnEnable` sends it. The trigger hashes are shared by all instances, whereas the
 * request, speed and held trigger belong to each one.
 */
#include "ui/widgets/UITransition.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "framework/time/DelayedAction.h"

namespace Vornhalt {
namespace {

constexpr int AnimatorHashBoolLeft = Engine::NameHash("Left");

} // namespace

ENGINE_REGISTER(UITransition);

const UITransition::Triggers& UITransition::Hashes() {
    return Engine::Global<Triggers>();
}

// Gives the fixed names below, not the configured ones: if `InTriggerName` is "Show", its hash
// still yields "In". An unknown hash comes back as decimal digits.
std::string UITransition::GetNameFromHash(int hash) {
    const std::pair<int, const char*> names[] = {{Hashes().AnimatorHashTriggerIn, "In"},
                                                 {Hashes().AnimatorHashTriggerInInstantly, "InInstantly"},
                                                 {Hashes().AnimatorHashTriggerOut, "Out"},
                                                 {Hashes().AnimatorHashTriggerOutInstantly, "OutInstantly"}};
    for (const auto& [known, name] : names)
        if (known == hash)
            return name;
    return std::to_string(hash);
}

void UITransition::Describe(Engine::Fields& fields) {
    fields("AnimatorPath", AnimatorPath);
    fields("InTriggerName", InTriggerName);
    fields("OutTriggerName", OutTriggerName);
    fields("InInstantlyTriggerName", InInstantlyTriggerName);
    fields("OutInstantlyTriggerName", OutInstantlyTriggerName);
    fields("speed", speed);
}

void UITransition::In(float delay, bool left) {
    // Set when asked, not when fired, so `IsIn` already answers true during the delay.
    isIn = true;
    Animate(Hashes().AnimatorHashTriggerIn, delay, left);
}

void UITransition::Out(float delay, bool left) {
    isIn = false;
    Animate(Hashes().AnimatorHashTriggerOut, delay, left);
}

bool UITransition::InInstantly(bool left) {
    TriggerNowOrOnEnable(left, Hashes().AnimatorHashTriggerInInstantly);
    isIn = true;
    return true;
}

bool UITransition::OutInstantly(bool left) {
    TriggerNowOrOnEnable(left, Hashes().AnimatorHashTriggerOutInstantly);
    isIn = false;
    return true;
}

void UITransition::Animate(int triggerHash, float delay, bool left) {
    // Hash, side and speed are stored together because `Fire` takes no arguments. A change to
    // `speed` during the delay does not affect this request.
    latest = {triggerHash, left};
    latestSpeed = speed;
    if (delay == 0)
        return Fire();
    // Takes back the delayed firing still pending, so that two delays in a row fire once.
    DelayedAction::UnscaledTime().Remove(lastAnimationId);
    lastAnimationId = DelayedAction::UnscaledTime().Delay(delay, {this, &UITransition::Fire});
}

void UITransition::TriggerNowOrOnEnable(bool left, int triggerHash) {
    // The newest request replaces a held one, so `In` followed by `Out` while disabled sends just
    // `Out` on enabling.
    heldBack.reset();
    if (!isStarted)
        heldBack = {triggerHash, left};
    if (!isStarted || !animator)
        return;

    // The side is set before the trigger, so that it is in place when the update below evaluates
    // the animator.
    animator->SetBool(AnimatorHashBoolLeft, left);
    // With In and then Out in the same frame, In is cleared first and cannot be taken up after
    // Out.
    if (lastTriggerFrame == Engine::Time::Frame())
        animator->ResetTrigger(lastTriggerHash);
    animator->SetTrigger(triggerHash);
    // A step of no time lets the animator see the trigger now, without moving the animation on.
    animator->Update(0);
    lastTriggerFrame = Engine::Time::Frame();
    lastTriggerHash = triggerHash;
}

void UITransition::CancelTrigger(int triggerHash) {
    if (animator)
        animator->ResetTrigger(triggerHash);
}

void UITransition::ManualUnscaledUpdate() {
    // One on unscaled time moves by itself, and would run twice as fast.
    if (animator && !animator->unscaledTime)
        animator->Update(Engine::Time::UnscaledDelta());
}

// A state counts as finished once its normalized time reaches 1; without an animator the answer is
// false.
bool UITransition::IsAnimating() const {
    return animator && animator->CurrentState().normalizedTime < 1;
}

bool UITransition::GetIsPlayingNonLoopedAnimation() const {
    return IsAnimating() && !animator->CurrentState().loops;
}

void UITransition::OnValidation(const OperationResultHandler&) {
    using Engine::NameHash;
    animator = GetElement<Engine::Animator>(AnimatorPath);
    // Skipped without an animator, so that such an instance does not overwrite the shared hashes.
    if (animator)
        Engine::Global<Triggers>() = {NameHash(InTriggerName), NameHash(OutTriggerName),
                                      NameHash(InInstantlyTriggerName), NameHash(OutInstantlyTriggerName)};
}

void UITransition::OnEnable() {
    // Must come before the call below, which would otherwise hold the request back again.
    isStarted = true;
    // Both values are passed as copies, so the callee may clear `heldBack` at its start.
    if (heldBack && animator && animator->IsReady())
        TriggerNowOrOnEnable(heldBack->left, heldBack->triggerHash);
}

void UITransition::Fire() {
    if (!animator)
        return;
    // Set before triggering, because the trigger updates the animator at once.
    animator->speed = latestSpeed;
    TriggerNowOrOnEnable(latest.left, latest.triggerHash);
    lastAnimationId.reset();
}

} // namespace Vornhalt
