/*
 * Shows feedback text for a fixed stretch of game time and then runs the caller's action. Show
 * sets the end time and triggers the animation, and OnUpdate waits for that time or for ForceHide.
 * Text and visibility are set separately: OnUpdate does not touch the alpha when the time is up,
 * so hiding is left to the action or another caller.
 */
#include "gameplay/hud/widgets/HUDTimingFeedback.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/time/GameTime.h"
#include "gameplay/hud/widgets/HUDElement.h"
#include "gameplay/hud/widgets/HUDFollowPlayer.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDTimingFeedback);

namespace {

constexpr int feedbackTrigger = Engine::NameHash("Feedback");

} // namespace

void HUDTimingFeedback::Describe(Engine::Fields& fields) {
    fields("FailColor", FailColor);
}

void HUDTimingFeedback::OnValidation(const OperationResultHandler& /*handler*/) {
    canvasGroup = GetElement<Engine::CanvasGroup>();
    textFeedback = GetElement<Engine::Text>("*/TextFeedback");
    followPlayer = GetElement<HUDFollowPlayer>("*/Feedback");
    animator = Owner().GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
    AssertField(animator, "animator");
    if (textFeedback)
        textFeedback->PrepareGlyphs(hudGlyphs);
}

bool HUDTimingFeedback::IsVisible() const {
    return canvasGroup->alpha > 0;
}

void HUDTimingFeedback::SetVisible(bool isVisible) {
    canvasGroup->alpha = isVisible ? 1 : 0;
}

void HUDTimingFeedback::SetFeedbackText(std::string_view message, bool isFail) {
    textFeedback->SetString(message);
    textFeedback->color = isFail ? FailColor : Color::white;
    animator->SetBool("Fail", isFail);
}

void HUDTimingFeedback::Show(Action onComplete) {
    // A ForceHide left over from an earlier showing would otherwise end this one in the next
    // update.
    forceHide = false;
    OnComplete = std::move(onComplete);
    endTime = GameTime::Instance().Time() + DURATION;
    SetTrigger(feedbackTrigger);
}

void HUDTimingFeedback::SetTrigger(int hash) {
    animator->SetTrigger(hash);
}

void HUDTimingFeedback::OnUpdate() {
    if (!endTime || (!forceHide && GameTime::Instance().Time() < *endTime))
        return;
    // The end time and the action are both cleared before the call, so the action can call Show
    // and what it sets survives.
    endTime.reset();
    std::exchange(OnComplete, nullptr)();
}

} // namespace Vornhalt
