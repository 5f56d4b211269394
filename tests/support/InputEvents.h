#pragma once

#include "engine/input/Key.h"
#include "support/EngineTest.h"

namespace Testing {

inline Engine::KeyEvent Press(Engine::Key key) {
    return {static_cast<int>(key), true};
}

inline Engine::KeyEvent Release(Engine::Key key) {
    return {static_cast<int>(key), false};
}

/// Sends the events together at the moment of the next update, and runs it.
template <class... Events>
void Play(EngineTest& test, Events... events) {
    (test.host.Send(events, EngineTest::frameSeconds), ...);
    test.Step();
}

} // namespace Testing
