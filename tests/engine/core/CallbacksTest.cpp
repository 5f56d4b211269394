/*
 * Puts events, callbacks and routines through changes made from inside their own calls: listeners
 * removed, the event destroyed, a callback or routine replaced while it runs. Results are read
 * from sums and from a trace of letters, which also show the order of the steps.
 */
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <gtest/gtest.h>
#include <optional>

namespace Engine {
namespace {

struct Listener : Tracked {
    void Add(int amount) { sum += amount; }
    void Subtract(int amount) { sum -= amount; }
    int sum = 0;
};

TEST(Event, RemovesByOwnerAndMethodAndGoesQuietWithTheOwner) {
    Event<int> event;
    Listener first, second;
    int heardByMortal = 0;
    std::optional<Listener> mortal(std::in_place);
    // After the removal first only adds, 5 + 5 = 10, while second adds and subtracts each 5 and
    // ends at 0.
    for (Listener* listener : {&first, &second}) {
        event.Add(listener, &Listener::Add);
        event.Add(listener, &Listener::Subtract);
    }
    event.Add(&*mortal, [&](int) { ++heardByMortal; });
    event.Remove(&first, &Listener::Subtract);
    event(5);
    mortal.reset();
    event(5);
    EXPECT_EQ(std::tuple(first.sum, second.sum, heardByMortal), std::tuple(10, 0, 1));
}

TEST(Event, CallsASnapshotEvenWhenAListenerChangesOrDestroysIt) {
    auto event = std::make_unique<Event<int>>();
    Listener removed, added;
    event->Add([&](int) {
        event->RemoveAll(&removed);
        event->Add(&added, &Listener::Add);
        event.reset();
    });
    // Comes after the listener that removes it and destroys the event, yet is still called; the
    // one added meanwhile is not.
    event->Add(&removed, &Listener::Add);
    (*event)(1);
    EXPECT_EQ(std::pair(removed.sum, added.sum), std::pair(1, 0));
}

TEST(Callback, StaysAliveWhileItReplacesItself) {
    Callback<std::string()> callback;
    callback = [&callback, captured = std::string(100, 'x')] {
        callback = nullptr;
        // Read after the callback has been emptied: without something keeping the running function
        // alive, this string would be gone.
        return captured;
    };
    EXPECT_EQ(callback(), std::string(100, 'x'));
    EXPECT_EQ(callback(), "");
}

enum class Note { Hello };

Routine Inner(std::string* trace, Action inTheMiddle) {
    *trace += "b";
    co_yield Note::Hello;
    inTheMiddle();
    *trace += "c";
}

Routine Outer(std::string* trace, Action inTheMiddle) {
    *trace += "a";
    // An empty routine costs no step: the trace has no mark between a and b.
    co_yield Routine();
    co_yield Inner(trace, inTheMiddle);
    *trace += "d";
    co_yield nextStep;
    *trace += "e";
}

TEST(Routine, EntersAndLeavesANestedRoutineWithinOneStep) {
    std::string trace;
    Routine routine;
    const struct {
        Action inTheMiddle;
        // "!" marks a step with a message, "|" one without, "?" an exception. Stop() lets Inner
        // run on to c but never returns to Outer. Replacing the routine lets the current step
        // finish, so d still comes but e does not. After an exception Outer goes on with d.
        const char* trace;
    } cases[] = {
        {nullptr, "ab!cd|e"},
        {[&] { routine.Stop(); }, "ab!c"},
        {[&] { routine = {}; }, "ab!cd|"},
        {[] { throw std::runtime_error("Broken"); }, "ab!?d|e"},
    };
    for (const auto& [inTheMiddle, expected] : cases) {
        trace.clear();
        routine = Outer(&trace, inTheMiddle);
        for (std::any message; !routine.IsFinished();) {
            try {
                if (routine.Step(message))
                    trace += message.has_value() ? "!" : "|";
            } catch (const std::runtime_error&) {
                trace += "?";
            }
        }
        EXPECT_EQ(trace, expected);
    }
}

} // namespace
} // namespace Engine
