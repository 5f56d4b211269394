/*
 * Runs actions when a clock passes their time, and routines once an update. The timers share one
 * sorted list, filled by At and emptied from the front by OnUpdate; the derived classes differ in
 * the clock that Now reads. NoRoutine keeps a plain list and deactivates its own object while that
 * holds nothing to call.
 */
#include "framework/time/DelayedAction.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "framework/PersistentComponent.h"

#include <algorithm>

namespace Vornhalt {
namespace {

constexpr std::size_t usualPendingCount = 32;

template <class T>
T& Singleton(const char* objectName) {
    auto& instance = Engine::Global<Ref<T>>();
    if (!instance)
        instance = CreatePersistent<T>(objectName);
    return *instance;
}

} // namespace

DelayedActionBase::DelayedActionBase() {
    sortedActions.reserve(usualPendingCount);
}

int DelayedActionBase::At(float time, Action action) {
    const int id = uniqueId++;
    // upper_bound puts an action behind those with an equal time, so a new 2 goes into 1, 2, 3
    // just before the 3. The list must stay sorted, because OnUpdate and LastTime look only at its
    // ends.
    if (time > Now())
        sortedActions.insert(std::ranges::upper_bound(sortedActions, time, {}, &TimedAction::time),
                             {time, std::move(action), id});
    else
        action();
    // An action that ran at once was never listed, so Contains is false for its id.
    return id;
}

void DelayedActionBase::Remove(std::optional<int> id) {
    // An empty id equals no entry, so nothing is removed.
    std::erase_if(sortedActions, [id](const TimedAction& entry) { return entry.id == id; });
}

bool DelayedActionBase::Contains(std::optional<int> id) const {
    return id && std::ranges::find(sortedActions, *id, &TimedAction::id) != sortedActions.end();
}

void DelayedActionBase::OnUpdate() {
    while (!sortedActions.empty() && sortedActions.front().time < Now()) {
        // Taken out of the list before the call, because the action may add or remove timers,
        // which shifts or reallocates the list.
        const Action action = std::move(sortedActions.front().action);
        sortedActions.erase(sortedActions.begin());
        action();
    }
}

float DelayedActionTime::Now() const {
    return Engine::Time::Now();
}

float DelayedActionUnscaledTime::Now() const {
    return Engine::Time::Unscaled();
}

float DelayedActionRealtimeSinceStartup::Now() const {
    return Engine::Time::Real();
}

Predicate NoRoutine::Add(Predicate routine) {
    routines.push_back(routine);
    // Wakes the object that SleepIfIdle may have deactivated.
    Owner().SetActive(true);
    return routine;
}

void NoRoutine::Stop(const Predicate& routine) {
    // Emptied rather than erased, so that a walk under way keeps its place.
    std::ranges::replace(routines, Predicate(routine), Predicate());
    SleepIfIdle();
}

void NoRoutine::OnUpdate() {
    // Going down, an erase moves only routines that had their turn. One added during the walk
    // lands behind the index and waits for the next update.
    for (auto i = std::ssize(routines) - 1; i >= 0; --i)
        if (!routines[i]())
            routines.erase(routines.begin() + i);
    SleepIfIdle();
}

void NoRoutine::SleepIfIdle() {
    // Entries emptied by Stop do not count, so a list of nothing else is idle.
    if (std::ranges::none_of(routines, [](const Predicate& routine) { return bool(routine); }))
        Owner().SetActive(false);
}

DelayedActionTime& DelayedAction::Time() {
    return Singleton<DelayedActionTime>("DelayedAction");
}

DelayedActionUnscaledTime& DelayedAction::UnscaledTime() {
    return Singleton<DelayedActionUnscaledTime>("DelayedActionUnscaledTime");
}

DelayedActionRealtimeSinceStartup& DelayedAction::RealtimeSinceStartup() {
    return Singleton<DelayedActionRealtimeSinceStartup>("DelayedActionRealtimeSinceStartup");
}

NoRoutine& DelayedAction::NoCorutine() {
    return Singleton<NoRoutine>("NoCorutine");
}

Ref<DelayedActionCustomTime> DelayedAction::CreateUsingCustomTime(Callback<float()> clock) {
    const auto timer = CreatePersistent<DelayedActionCustomTime>("DelayedActionCustomTime");
    timer->timeProvider = std::move(clock);
    return timer;
}

} // namespace Vornhalt
