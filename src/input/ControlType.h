#pragma once

#include "engine/core/Enum.h"

namespace Vornhalt {

/// A family of button glyphs; also used as a mask of several.
enum class ControlType {
    None = 0,
    Playstation = 1,
    XBOX = 2,
    SwitchJoyConLeft = 4,
    SwitchJoyConRight = 8,
    SwitchJoyConDual = 16,
    SwitchHandheldConsole = 32,
    SwitchPro = 64,
    Keyboard = 128,
    Unknown = 256,
    Touch = 512,
};
ENGINE_FLAGS(ControlType);

} // namespace Vornhalt
