#include "framework/components/AnimatorComponents.h"

#include "engine/content/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(AnimatorSetTriggerOnce);
ENGINE_REGISTER(OnActivatedAnimator);
ENGINE_REGISTER(OnAnimatorChangedState);
ENGINE_REGISTER(RandomAnimation);

void AnimatorExtensions::SetTriggerWhenActive(Engine::Animator& animator, Engine::AnimatorName trigger) {
    if (animator.IsActiveAndEnabled())
        animator.SetTrigger(trigger);
    else
        animator.Owner().GetOrAddComponent<OnActivatedAnimator>()->SetAnimator(animator).SetTrigger(trigger);
}

void AnimatorExtensions::ListenToChangeState(Engine::Animator& animator, Action onChangeState) {
    const auto listener = animator.Owner().GetOrAddComponent<OnAnimatorChangedState>();
    listener->SetAnimator(animator).SetCallback(std::move(onChangeState));
}

void AnimatorSetTriggerOnce::Describe(Engine::Fields& fields) {
    fields("animators", animators);
    fields("trigger", trigger);
}

void AnimatorSetTriggerOnce::OnUpdate() {
    for (const Ref<Engine::Animator>& animator : animators)
        if (animator)
            AnimatorExtensions::SetTriggerWhenActive(*animator, trigger);
    Engine::Destroy(this);
}

OnActivatedAnimator& OnActivatedAnimator::SetAnimator(Engine::Animator& newAnimator) {
    animator = newAnimator;
    return *this;
}

OnActivatedAnimator& OnActivatedAnimator::SetTrigger(Engine::AnimatorName trigger) {
    triggerHash = trigger.hash;
    return *this;
}

// Both waiters go inside the call, so that a request later in the same update is not given to a doomed one.

void OnActivatedAnimator::OnUpdate() {
    if (animator && !animator->IsActiveAndEnabled())
        return;
    Engine::DestroyImmediate(this);
    if (animator)
        animator->SetTrigger(triggerHash);
}

void OnAnimatorChangedState::OnUpdate() {
    if (animator && animator->CurrentState().nameHash == shortStateHash)
        return;
    Engine::DestroyImmediate(this);
    if (animator)
        callback();
}

OnAnimatorChangedState& OnAnimatorChangedState::SetAnimator(Engine::Animator& newAnimator) {
    animator = newAnimator;
    shortStateHash = newAnimator.CurrentState().nameHash;
    return *this;
}

OnAnimatorChangedState& OnAnimatorChangedState::SetCallback(Action newCallback) {
    callback = std::move(newCallback);
    return *this;
}

void RandomAnimation::Describe(Engine::Fields& fields) {
    fields("amountOfAnimations", amountOfAnimations);
}

void RandomAnimation::OnEnter(Engine::Animator& animator) {
    animator.SetInteger("RandomAnimation", Engine::Random::Shared().Range(0, amountOfAnimations));
}

} // namespace Vornhalt
