#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Controller.h"
#include "engine/input/Key.h"

#include <deque>
#include <span>

namespace Engine {

/// The keyboard and the mouse, which are always there, and the pads.
class Controllers {
public:
    Controllers();
    static Controllers& Current();

    Controller& Keyboard() { return known[0]; }
    Controller& Mouse() { return known[1]; }
    /// Those connected: the keyboard, the mouse, then the pads in the order in which they came.
    std::span<const Ref<Controller>> All() const { return connected; }
    /// Unset when no such controller has ever been connected.
    Ref<Controller> Find(ControllerType type, int id);
    /// The one on which something was pushed or moved last; at first the keyboard.
    Controller& LastActive() const { return *lastActive; }

    Event<Controller&> onConnected;
    /// While the pad is still listed and its player still has it.
    Event<Controller&> onDisconnecting;
    Event<Controller&> onDisconnected;
    /// At the start of the update in which a key goes down.
    Event<Key> onKeyDown;

    // Driven by the input system.
    void Plug(int hostPad, const PadInfo& info);
    void Unplug(int hostPad);
    void Report(const PadEvent& event);
    void Step();
    void AnnounceKeys();

private:
    Controller* FindPad(int hostPad);

    std::deque<Controller> known;
    std::vector<Ref<Controller>> connected;
    Ref<Controller> lastActive;
};

} // namespace Engine
