#pragma once

#include "engine/host/PadEvents.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <variant>

namespace Engine {

// Positions are pixels from the lower left corner of the screen.

struct KeyEvent {
    int scancode = 0; ///< The key's place on the keyboard, as a USB usage id.
    bool isDown = false;
};

enum class MouseButton { Left, Right, Middle };

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool isDown = false;
    glm::vec2 position{0};
};

struct MouseMoveEvent {
    glm::vec2 position{0};
};

struct WheelEvent {
    glm::vec2 notches{0}; ///< Right and away from the user are positive.
};

struct FingerEvent {
    enum class Kind { Down, Move, Up };

    std::int64_t finger = 0; ///< Any number that the host keeps for the length of the touch.
    Kind kind = Kind::Down;
    glm::vec2 position{0};
};

struct FocusEvent {
    bool hasFocus = true;
};

struct QuitEvent {};

using HostEvent = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, WheelEvent, FingerEvent,
                               PadPluggedEvent, PadUnpluggedEvent, PadEvent, FocusEvent, QuitEvent>;

struct TimedEvent {
    double time = 0; ///< By the host's clock.
    HostEvent event;
};

} // namespace Engine
