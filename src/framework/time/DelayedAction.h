#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <limits>
#include <optional>

namespace Vornhalt {

struct TimedAction {
    float time;
    Action action;
    int id;
};

/// One-shot timers on one clock. An action fires in the first update whose clock reads more than its due
/// time; those due together fire in the order in which they were added. Give an action its owner, and it is
/// dropped when the owner dies.
class DelayedActionBase : public Engine::Component {
public:
    DelayedActionBase();

    virtual float Now() const = 0;

    /// Gives an id to cancel it by. A time that is not in the future runs the action inside the call.
    int At(float time, Action action);
    int Delay(float delay, Action action) { return At(Now() + delay, std::move(action)); }

    void Remove(std::optional<int> id);
    bool Contains(std::optional<int> id) const;
    /// When the last of the waiting actions is due; now when none waits.
    float LastTime() const { return sortedActions.empty() ? Now() : sortedActions.back().time; }

private:
    void OnUpdate() override;

    int uniqueId = std::numeric_limits<int>::min();
    std::vector<TimedAction> sortedActions;
};

/// Stands still while the time scale is 0.
class DelayedActionTime final : public DelayedActionBase {
public:
    float Now() const override;
};

class DelayedActionUnscaledTime final : public DelayedActionBase {
public:
    float Now() const override;
};

class DelayedActionRealtimeSinceStartup final : public DelayedActionBase {
public:
    float Now() const override;
};

class DelayedActionCustomTime final : public DelayedActionBase {
public:
    float Now() const override { return timeProvider(); }

    Callback<float()> timeProvider;
};

/// Calls functions once in each update, the latest first, for as long as they return true.
class NoRoutine final : public Engine::Component {
public:
    /// Gives the routine back, to be stopped by.
    Predicate Add(Predicate routine);
    void Stop(const Predicate& routine);

private:
    void OnUpdate() override;
    void SleepIfIdle();

    std::vector<Predicate> routines;
};

/// The process-wide timers, each made on first use.
namespace DelayedAction {

DelayedActionTime& Time();
DelayedActionUnscaledTime& UnscaledTime();
DelayedActionRealtimeSinceStartup& RealtimeSinceStartup();
NoRoutine& NoCorutine();

/// A new timer, which lives until the caller destroys its object.
Ref<DelayedActionCustomTime> CreateUsingCustomTime(Callback<float()> clock);

} // namespace DelayedAction

} // namespace Vornhalt
