/*
 * Hooks small jobs to component callbacks: running an action, detaching an object, switching it
 * off or destroying it.
 */
#include "framework/components/LifetimeComponents.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(ActionOnStart);
ENGINE_REGISTER(AnimationOnSetActiveFalse);
ENGINE_REGISTER(MoveToRootAtStart);
ENGINE_REGISTER(DestroyOnAwake);
ENGINE_REGISTER(RemoveInRuntime);
ENGINE_REGISTER(RemoveOnNextEnable);

void ActionOnStart::OnStart() {
    // The action is taken out before it runs, so `onStart` is already empty while it does.
    std::exchange(onStart, nullptr)();
    Engine::Destroy(this);
}

void AnimationOnSetActiveFalse::Describe(Engine::Fields& fields) {
    fields.AddMethod("OnSetActiveFalse", this, &AnimationOnSetActiveFalse::OnSetActiveFalse);
}

void AnimationOnSetActiveFalse::OnSetActiveFalse() {
    Owner().SetActive(false);
}

void MoveToRootAtStart::OnStart() {
    Transform().SetParent(nullptr);
}

void DestroyOnAwake::OnCreate() {
    Engine::Destroy(Owner());
}

void RemoveOnNextEnable::OnEnable() {
    const int frame = Engine::Time::Frame();
    // The exchange stands first, so the frame is recorded at every enabling. After the reset at
    // start, enablings in frames 7, 7 and 9 bring the count to 1, 1 and 2, and the last destroys
    // the object.
    if (std::exchange(lastFrame, frame) != frame && ++enableCount > 1)
        Engine::Destroy(Owner());
}

} // namespace Vornhalt
