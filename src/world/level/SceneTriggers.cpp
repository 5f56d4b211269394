/*
 * Reacts to colliders tagged as the player, by switching a list of objects or by setting an
 * animator's trigger. A song's start prepares both kinds: the objects are switched if an action is
 * chosen, and the animator loses a leftover trigger.
 */
#include "world/level/SceneTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "world/level/Tags.h"

namespace Vornhalt {

ENGINE_REGISTER(SetActiveTrigger);
ENGINE_REGISTER(AnimationTrigger);

void SetActiveTrigger::Describe(Engine::Fields& fields) {
    fields("Objects", Objects);
    fields("OnEnterSetActiveValue", OnEnterSetActiveValue);
    fields("ActiveStateOnStart", ActiveStateOnStart);
}

void SetActiveTrigger::OnStartGame(Tovrask::GameSession&) {
    // Song starts reach inactive listeners too, so without the first check a switched-off trigger
    // would still change its objects.
    if (Owner().IsActive() && ActiveStateOnStart != StartAction::Nothing)
        SetObjectsActive(ActiveStateOnStart == StartAction::Activate);
}

void SetActiveTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().tag == Tags::player)
        SetObjectsActive(OnEnterSetActiveValue);
}

void SetActiveTrigger::SetObjectsActive(bool active) const {
    // Unset entries are skipped, so the list may have gaps.
    for (const Ref<Engine::SceneObject>& object : Objects)
        if (object)
            object->SetActive(active);
}

void AnimationTrigger::Describe(Engine::Fields& fields) {
    fields("animator", animator);
    fields("startTrigger", startTrigger);
    fields("enterTrigger", enterTrigger);
}

void AnimationTrigger::OnStartGame(Tovrask::GameSession&) {
    if (animator && !startTrigger.empty())
        animator->ResetTrigger(startTrigger);
}

void AnimationTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().tag == Tags::player && animator && !enterTrigger.empty())
        animator->SetTrigger(enterTrigger);
}

} // namespace Vornhalt
