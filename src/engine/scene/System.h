#pragma once

#include "engine/core/Global.h"
#include "engine/core/Tracked.h"
#include "engine/host/HostEvent.h"

#include <vector>

namespace Engine {

/// The moments of an update at which systems run, in their order. Components run in between.
enum class Phase {
    Input,        ///< First, after the update's host events.
    UiEvents,     ///< Before pending starts.
    FixedStep,    ///< After each round of fixed updates.
    Animation,    ///< After the updates and routines.
    Presentation, ///< After the late updates, before destruction.
    Draw,         ///< Not in an update: once for each frame that the host shows.
};

/// A part of the engine that the runtime drives: input, physics, animation, drawing. It is made with the
/// runtime and reached as `Global<T>()`. Within one phase, systems must not depend on each other's order.
class System : public Tracked {
public:
    virtual void OnHostEvent(const HostEvent&) {}
    virtual void Run(Phase) {}

    using Accessor = System& (*)();

    static std::vector<Accessor>& Registered() {
        static std::vector<Accessor> accessors;
        return accessors;
    }

    template <class T>
    static bool Register() {
        Registered().push_back([]() -> System& { return Global<T>(); });
        return true;
    }
};

} // namespace Engine

/// Stands in the system's source file.
#define ENGINE_SYSTEM(Type)                                                                                  \
    [[maybe_unused]] static const bool is##Type##Driven = ::Engine::System::Register<Type>()
