#pragma once

#include "engine/host/HostEvent.h"
#include "engine/input/ButtonState.h"
#include "engine/input/Key.h"

namespace Engine {
class Fields;
}

namespace Vornhalt {

/// A setting that answers whether its input was pressed in this update: a key, a mouse button, a touch of
/// several fingers or an action of the input mapping.
struct MultiPlatformInput {
    enum class InputMode { KeyCode, MousePress, TouchLimit, Remap };
    enum class MouseClick { LeftButton, RightButton, MiddleButton };

    void Describe(Engine::Fields& fields);

    /// Throws `std::logic_error` for a mode that it does not know.
    bool IsKeyDown() const;
    /// A touch began in this update.
    static bool AnyTouchStarted();

    InputMode inputMode = InputMode::KeyCode;
    Engine::Key keyCode = Engine::Key::None;
    MouseClick mouseClick = MouseClick::LeftButton;
    /// The fewest fingers.
    int touchLimit = 0;
    /// Pressed by any player, the system player among them.
    int remapActionId = 0;
    Engine::Pole remapAxisContribution = Engine::Pole::Positive;
};

} // namespace Vornhalt
