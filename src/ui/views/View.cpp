/*
 * Runs the ways in and out of menu views and of the rows in their lists. An animated view is sent
 * out and then watched in `OnUpdate`, which switches it off when its transition has stopped
 * playing; a lingering view leaves that to a delayed action. In both, coming back in calls off the
 * hiding that is still due. The object is activated before its transition is told to start.
 */
#include "ui/views/View.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/time/DelayedAction.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {
namespace {

// Three rows from a delay of 0.1 go at 0.1, 0.13 and 0.16, and 0.19 is returned for whatever
// follows. An empty list gives the delay back unchanged.
float Stagger(UIList& list, void (UITransition::*send)(float, bool), bool left, float delay) {
    for (const Ref<UITransition>& row : list.GetComponentPerElement<UITransition>()) {
        (*row.*send)(delay, left);
        delay += View::rowStagger;
    }
    return delay;
}

void SendIn(UITransition& transition, bool left) {
    // `TransitionOutDirectly` asks for the instant way out and switches the object off right away,
    // so that trigger may still be waiting when the view returns. Left in place, it could throw
    // the view out again.
    transition.CancelTrigger(UITransition::Hashes().AnimatorHashTriggerOutInstantly);
    transition.In(left);
}

} // namespace

float View::In(UIList& list, bool left, float delay) {
    list.Owner().SetActive(true);
    return Stagger(list, &UITransition::In, left, delay);
}

float View::Out(UIList& list, bool left, float delay) {
    return Stagger(list, &UITransition::Out, left, delay);
}

void View::InInstantly(UIList& list, bool left) {
    for (const Ref<UITransition>& row : list.GetComponentPerElement<UITransition>())
        row->InInstantly(left);
}

void View::OutInstantly(UIList& list, bool left) {
    for (const Ref<UITransition>& row : list.GetComponentPerElement<UITransition>())
        row->OutInstantly(left);
}

void View::PopulateButton(const UIItemData& menuItem, Engine::Button& button) {
    const std::string label = menuItem.LocalizedText();
    if (const auto text = button.Owner().GetComponentInChildren<Engine::Text>(Engine::Inactive::Include))
        text->SetString(label);
    button.Owner().SetName("button " + label);
}

void View::SetActive(bool value) {
    Owner().SetActive(value);
}

void View::OnValidation(const OperationResultHandler&) {
    Engine::RectTransform::Of(Owner()).SetAnchoredPosition({0, 0});
}

Ref<UITransition> View::Transition() const {
    // Only a transition that was found is remembered; a view without one looks again at each call.
    if (!ownTransition)
        ownTransition = Owner().GetComponent<UITransition>();
    return ownTransition;
}

bool AnimatedView::IsInteractable() const {
    return !Transition() || !Transition()->GetIsPlayingNonLoopedAnimation();
}

void AnimatedView::TransitionIn(bool left) {
    constexpr float usualSpeed = 3;
    SetActive(true);
    // A view called back on its way out would otherwise be switched off by `OnUpdate` once the way
    // in had played.
    inactivateOnTransitionComplete = false;
    if (const Ref<UITransition> transition = Transition()) {
        transition->speed = left ? 1 : usualSpeed;
        SendIn(*transition, left);
    }
}

void AnimatedView::TransitionInDirectly(bool left) {
    SetActive(true);
    inactivateOnTransitionComplete = false;
    if (Transition())
        Transition()->InInstantly(left);
}

void AnimatedView::TransitionOut(bool left) {
    if (Transition())
        Transition()->Out(left);
    // Nothing is hidden yet. Without a transition the view counts as interactable, so the next
    // update switches it off.
    inactivateOnTransitionComplete = true;
}

void AnimatedView::TransitionOutDirectly() {
    if (Transition())
        Transition()->OutInstantly(false);
    SetActive(false);
}

void AnimatedView::OnUpdate() {
    if (inactivateOnTransitionComplete && IsInteractable()) {
        inactivateOnTransitionComplete = false;
        SetActive(false);
    }
}

void LingeringView::TransitionIn(bool left) {
    SetActive(true);
    // Sent out at 0 s and back in at 0.1 s, the view would vanish at 0.25 s if the old action were
    // kept.
    CancelPendingHide();
    if (Transition())
        SendIn(*Transition(), left);
}

void LingeringView::TransitionInDirectly(bool left) {
    SetActive(true);
    CancelPendingHide();
    if (Transition())
        Transition()->InInstantly(left);
}

void LingeringView::TransitionOut(bool left) {
    constexpr float lingering = 0.25f;
    if (Transition())
        Transition()->Out(left);
    // A second call starts the wait anew, and no more than one action is ever pending.
    CancelPendingHide();
    transitionHandle =
        DelayedAction::UnscaledTime().Delay(lingering, {this, &LingeringView::TransitionOutDirectly});
}

void LingeringView::TransitionOutDirectly() {
    // This is also what the delayed action calls. Called directly, it must drop an action still to
    // come.
    CancelPendingHide();
    if (Transition())
        Transition()->OutInstantly(false);
    SetActive(false);
}

void LingeringView::CancelPendingHide() {
    // The exchange empties the handle as it is handed over, so the same action is not removed
    // twice.
    if (transitionHandle)
        DelayedAction::UnscaledTime().Remove(std::exchange(transitionHandle, std::nullopt));
}

} // namespace Vornhalt
