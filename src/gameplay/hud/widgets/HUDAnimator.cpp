/*
 * Passes trigger names on to the animator found on awake, and can hold one name back until it is
 * asked for. Setting a trigger through the animator drops the name that was held back.
 */
#include "gameplay/hud/widgets/HUDAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDAnimator);

void HUDAnimator::Describe(Engine::Fields& fields) {
    fields("InAnimation", InAnimation);
    fields("OutAnimation", OutAnimation);
    fields.AddMethod("OnAnimationComplete", this, &HUDAnimator::OnAnimationComplete);
}

void HUDAnimator::OnAwake() {
    objectAnimator = Owner().GetComponent<Engine::Animator>();
}

void HUDAnimator::SetTrigger(std::string_view name) {
    if (!objectAnimator)
        return;
    objectAnimator->SetTrigger(name);
    // `TriggerActiveAnimation` passes this very string as `name`, so it may be cleared only after
    // the animator has been given it.
    CurrentActiveAnimation.clear();
}

void HUDAnimator::TriggerActiveAnimation() {
    if (!CurrentActiveAnimation.empty())
        SetTrigger(CurrentActiveAnimation);
}

void HUDAnimator::EnableAnimator(bool enabled) {
    // A pooled icon is asked before it has ever been active.
    if (const Ref<Engine::Animator> animator = Owner().GetComponent<Engine::Animator>())
        animator->SetEnabled(enabled);
}

} // namespace Vornhalt
