#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// An object waits for one trigger and for one change of state at most: a later call replaces the earlier.
namespace AnimatorExtensions {

/// At once, or else when the animator has become active and enabled.
void SetTriggerWhenActive(Engine::Animator& animator, Engine::AnimatorName trigger);
/// Calls back once, when the animator is in another state than now.
void ListenToChangeState(Engine::Animator& animator, Action onChangeState);

} // namespace AnimatorExtensions

/// In its first update, sets a trigger on some animators as soon as each is active, and removes itself.
class AnimatorSetTriggerOnce final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;

    std::vector<Ref<Engine::Animator>> animators;
    std::string trigger;
};

/// Does the waiting of `SetTriggerWhenActive`, and removes itself.
class OnActivatedAnimator final : public Engine::Component {
public:
    OnActivatedAnimator& SetAnimator(Engine::Animator& newAnimator);
    OnActivatedAnimator& SetTrigger(Engine::AnimatorName trigger);

private:
    void OnUpdate() override;

    Ref<Engine::Animator> animator;
    int triggerHash = Engine::noNameHash;
};

/// Does the waiting of `ListenToChangeState`, and removes itself.
class OnAnimatorChangedState final : public Engine::Component {
public:
    /// Notes the state that it is in.
    OnAnimatorChangedState& SetAnimator(Engine::Animator& newAnimator);
    OnAnimatorChangedState& SetCallback(Action newCallback);

private:
    void OnUpdate() override;

    Action callback;
    Ref<Engine::Animator> animator;
    int shortStateHash = Engine::noNameHash;
};

/// Sets the parameter "RandomAnimation" to a number from 0 to below `amountOfAnimations` on entry.
class RandomAnimation final : public Engine::AnimatorBehaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEnter(Engine::Animator& animator) override;

private:
    int amountOfAnimations = 3;
};

} // namespace Vornhalt
