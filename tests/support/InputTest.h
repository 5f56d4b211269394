#pragma once

#include "engine/input/InputMapping.h"
#include "flow/session/GameSession.h"
#include "input/RemapInputHelper.h"
#include "support/InputEvents.h"

namespace Testing {

/// An engine test with the game's own actions and a session to join.
class InputTest : public EngineTest {
public:
    struct Pad {
        int number;
        Engine::Ref<Engine::Controller> controller;
    };

    InputTest() { Vornhalt::RemapInputHelper::SetupRemap(); }

    /// Takes one update.
    Pad Plug(Engine::PadInfo info = {}) {
        const int number = host.Pads().Plug(std::move(info));
        Step();
        return {number, controllers.All().back()};
    }

    /// Takes two updates.
    void Tap(const Pad& pad, Engine::PadElement element = Engine::PadElement::South) {
        Play(*this, Engine::PadEvent{pad.number, element, 1});
        Play(*this, Engine::PadEvent{pad.number, element, 0});
    }

    Engine::InputMapping& mapping = Engine::InputMapping::Current();
    Engine::Controllers& controllers = Engine::Controllers::Current();
    std::shared_ptr<Vornhalt::Tovrask::GameSession> session = Vornhalt::Tovrask::GameSession::Create();
};

} // namespace Testing
