/*
 * Takes a component through creation, running and destruction, and calls its callbacks guarded.
 * CreateIfDue and EnableOrDisableIfDue compare the state that is due with the one reached, so
 * calling them again without a change does nothing. Routines are kept here as well as handed to
 * the scheduler, so that destruction can stop them.
 */
#include "engine/scene/Component.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

Transform& Component::Transform() const {
    return owner->Transform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    EnableOrDisableIfDue();
}

bool Component::IsActiveAndEnabled() const {
    return isEnabled && !IsDying() && owner && owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDying() || !owner->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine while its object is inactive", ToString());
        return {};
    }
    std::erase_if(routines, std::mem_fn(&Routine::IsFinished));
    // Listed before it starts, because its first step runs inside the scheduler's call and may
    // itself call StopAllRoutines.
    routines.push_back(routine);
    Global<Scheduler>().StartRoutine(*this, routine);
    return RoutineHandle(std::move(routine));
}

void Component::StopAllRoutines() {
    for (Routine& routine : routines)
        routine.Stop();
    routines.clear();
}

void Component::OnFixedUpdate() {
    Type().ignoresTick[static_cast<int>(Tick::FixedUpdate)] = true;
}

void Component::OnUpdate() {
    Type().ignoresTick[static_cast<int>(Tick::Update)] = true;
}

void Component::OnLateUpdate() {
    Type().ignoresTick[static_cast<int>(Tick::LateUpdate)] = true;
}

void Component::Dismantle() {
    DestroyIfCreated();
    std::erase(owner->components, Ref(this));
}

void Component::CreateIfDue() {
    if (stage != Stage::New || IsDying() || !owner->IsActiveInHierarchy())
        return;
    // Set before the callback, so that activating the object again from within OnCreate does not
    // create it twice.
    stage = Stage::Creating;
    Guarded(this, "OnCreate", [this] { OnCreate(); });
    // OnCreate may have destroyed the component, and that stage must not be overwritten.
    if (stage == Stage::Creating)
        stage = Stage::Created;
}

void Component::EnableOrDisableIfDue() {
    const bool shouldRun = stage == Stage::Created && IsActiveAndEnabled();
    if (shouldRun == isRunning)
        return;
    // Set before the callbacks, so that a SetEnabled inside them compares against the new state.
    isRunning = shouldRun;
    if (shouldRun) {
        Global<Scheduler>().Enlist(*this);
        Guarded(this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::DestroyIfCreated() {
    // Leaving Created first makes the next call see that it should not run, so a running component
    // gets OnDisable before OnDestroy. One destroyed within its own OnCreate still gets OnDestroy,
    // and a second call does not repeat it.
    const Stage reached = std::exchange(stage, Stage::Destroyed);
    EnableOrDisableIfDue();
    StopAllRoutines();
    if (reached == Stage::Creating || reached == Stage::Created)
        Guarded(this, "OnDestroy", [this] { OnDestroy(); });
}

} // namespace Engine
