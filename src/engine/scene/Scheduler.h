#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {

/// Knows which components are running, and calls their starts, ticks and routines in order.
class Scheduler {
public:
    /// Notes a component that has just been enabled. One that stops running drops out by itself.
    void Enlist(Component& component) { arrivals.push_back(EntryOf(component)); }
    void StartRoutine(Component& owner, Routine routine);

    /// Starts the components that have arrived since the last call, and those that they enable.
    void RunStarts();
    /// Runs pending starts, then this tick of every running component that overrides it.
    void Run(Tick tick);
    void RunRoutines();
    void NotifyFocus(bool hasFocus);

    /// How many components a tick is visiting.
    int VisitCount(Tick tick) const { return std::ssize(lists[static_cast<int>(tick)]); }

private:
    struct Entry {
        int order;
        std::uint64_t serial;
        Ref<Component> component;

        bool operator<(const Entry& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
    };

    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
        int startFrame;
    };

    static Entry EntryOf(Component& component) {
        return {component.UpdateOrder(), component.Serial(), component};
    }
    static void Call(Component& component, Tick tick);
    static void Step(Ref<Component> owner, Routine routine);
    void Admit(const Entry& entry);

    std::vector<Entry> arrivals;
    std::vector<Entry> starting;
    std::array<std::vector<Entry>, tickCount> lists;
    std::vector<RunningRoutine> routines;
};

} // namespace Engine
