/*
 * Calls component callbacks in order of update order, then serial. Enabled components wait in
 * `arrivals` until `RunStarts` enters them in a sorted list for each tick that their type does not
 * ignore. `Run` serves those starts first and then walks one list, so nothing is inserted into a
 * list while it is walked. Routines are kept apart and advance in `RunRoutines`.
 */
#include "engine/scene/Scheduler.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine {

// The first step happens inside this call. The stored frame keeps `RunRoutines` from stepping the
// routine again in the same frame.
void Scheduler::StartRoutine(Component& owner, Routine routine) {
    Step(owner, routine);
    if (!routine.IsFinished())
        routines.push_back({owner, std::move(routine), Time::Frame()});
}

void Scheduler::RunStarts() {
    while (!arrivals.empty()) {
        // An `OnStart` may enlist more components. They land in `arrivals`, not in the vector
        // being walked, and get the next round.
        starting.swap(arrivals);
        std::sort(starting.begin(), starting.end());
        for (const Entry& entry : starting)
            Admit(entry);
        starting.clear();
    }
}

void Scheduler::Admit(const Entry& entry) {
    Component* component = entry.component.Get();
    if (!component || !component->isRunning)
        return;
    for (int tick = 0; tick < tickCount; ++tick) {
        // An ignored tick must be ruled out before the exchange marks it as listed. The mark
        // prevents a second entry when a component is disabled and enabled again between two runs.
        if (component->Type().ignoresTick[tick] || std::exchange(component->isListed[tick], true))
            continue;
        std::vector<Entry>& list = lists[tick];
        list.insert(std::upper_bound(list.begin(), list.end(), entry), entry);
    }
    if (!std::exchange(component->hasStarted, true))
        Guarded(component, "OnStart", [component] { component->OnStart(); });
}

void Scheduler::Run(Tick tick) {
    RunStarts();
    const int index = static_cast<int>(tick);
    std::vector<Entry>& list = lists[index];
    std::size_t keptCount = 0;
    for (const Entry& entry : list) {
        Component* component = entry.component.Get();
        if (!component)
            continue;
        component->isListed[index] = component->isRunning && !component->Type().ignoresTick[index];
        if (component->isListed[index]) {
            // Closes gaps in place: if the second of three has stopped, the third moves to slot 1
            // and the list shrinks to 2.
            list[keptCount++] = entry;
            Call(*component, tick);
        }
    }
    list.resize(keptCount);
}

void Scheduler::Call(Component& component, Tick tick) {
    switch (tick) {
    case Tick::FixedUpdate:
        Guarded(&component, "OnFixedUpdate", [&] { component.OnFixedUpdate(); });
        break;
    case Tick::Update:
        Guarded(&component, "OnUpdate", [&] { component.OnUpdate(); });
        break;
    case Tick::LateUpdate:
        Guarded(&component, "OnLateUpdate", [&] { component.OnLateUpdate(); });
        break;
    }
}

void Scheduler::RunRoutines() {
    const int frame = Time::Frame();
    // Goes by index because a step may start routines and so reallocate the vector; `Step` takes
    // its arguments by value for the same reason.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i].startFrame != frame)
            Step(routines[i].owner, routines[i].routine);
    std::erase_if(routines, [](const RunningRoutine& running) { return running.routine.IsFinished(); });
}

void Scheduler::Step(Ref<Component> owner, Routine routine) {
    if (!Guarded(owner.Get(), "a routine", [&] { routine.Step(); }))
        routine.Stop();
}

void Scheduler::NotifyFocus(bool hasFocus) {
    for (const Ref<Component>& component : FindAll<Component>())
        if (component && component->isRunning)
            Guarded(component.Get(), "OnFocusChanged", [&] { component->OnFocusChanged(hasFocus); });
}

} // namespace Engine
