/*
 * Steps a coroutine whose frame is shared by counted holders and destroyed by the last of them.
 * Step goes down to the innermost nested routine first, and resumes a parent only once its nested
 * one has ended.
 */
#include "engine/core/Routine.h"

#include <stdexcept>

namespace Engine {

Routine::Routine(Frame frame) : frame(frame) {
    if (frame)
        ++frame.promise().holders;
}

Routine::Routine(const Routine& other) : Routine(other.frame) {}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame && --frame.promise().holders == 0)
        frame.destroy();
}

bool Routine::Step() {
    std::any ignored;
    return Step(ignored);
}

bool Routine::Step(std::any& message) {
    message.reset();
    // This copy keeps the frame alive if the resumed code drops the last other holder.
    const Routine self = *this;
    while (!self.IsFinished()) {
        promise_type& state = self.frame.promise();
        if (state.isExecuting)
            throw std::logic_error("A routine was stepped from inside itself");
        if (state.nested.Step(message))
            return true;
        if (self.IsFinished())
            break;

        state.nested = {};
        state.isExecuting = true;
        self.frame.resume();
        state.isExecuting = false;
        if (state.error)
            std::rethrow_exception(std::exchange(state.error, nullptr));
        // When a nested routine was yielded, the loop goes round again to start it within this
        // same step.
        if (!std::exchange(state.isEntering, false)) {
            message = std::exchange(state.message, {});
            return !self.IsFinished();
        }
    }
    return false;
}

void Routine::Stop() {
    if (!frame)
        return;
    frame.promise().isStopped = true;
    frame.promise().nested.Stop();
}

bool Routine::IsFinished() const {
    if (!frame)
        return true;
    const promise_type& state = frame.promise();
    // done() may only be asked of a suspended coroutine, so isExecuting has to be tested first.
    return state.isStopped || (!state.isExecuting && frame.done());
}

} // namespace Engine
