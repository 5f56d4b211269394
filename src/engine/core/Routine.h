#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace Engine {

/// `co_yield nextStep;` waits for the routine's next step.
inline constexpr struct NextStep {
} nextStep;

/// Work spread over steps: a lazy coroutine that yields `nextStep`, a nested routine or a message (a value
/// of an enumeration). A nested routine starts in the step that yields it, and its parent goes on in the
/// step in which it ends.
///
/// Copies share one run, which stays alive while it is being stepped. Take parameters by value, and never
/// make a capturing lambda a routine: both would be gone before the first step.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    /// A routine that has nothing to do.
    Routine() = default;
    Routine(const Routine& other);
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs up to the next wait or message; false once the routine has ended. An exception ends the routine
    /// that raised it and leaves this call; a further step goes on with that routine's parent.
    bool Step();
    /// The same, also giving what was yielded: empty unless it was a message.
    bool Step(std::any& message);

    /// Ends the routine and those nested in it. From inside, it takes effect at the next yield.
    void Stop();
    bool IsFinished() const;

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame);

    Frame frame;
};

/// A routine that something else is stepping. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Routine routine) : routine(std::move(routine)) {}

    bool IsRunning() const { return !routine.IsFinished(); }
    void Stop() { routine.Stop(); }

private:
    Routine routine;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(NextStep) { return {}; }
    std::suspend_always yield_value(Routine routine) {
        nested = std::move(routine);
        isEntering = true;
        return {};
    }
    template <class Message, class = std::enable_if_t<std::is_enum_v<Message>>>
    std::suspend_always yield_value(Message value) {
        message = value;
        return {};
    }

    Routine nested;
    std::any message;
    std::exception_ptr error;
    int holders = 0;
    bool isEntering = false;
    bool isExecuting = false;
    bool isStopped = false;
};

} // namespace Engine
