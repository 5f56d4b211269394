#pragma once

namespace Engine {

/// A controller's elements are numbered as `Key`, `MouseButton` or, for a joystick, `PadElement`.
enum class ControllerType { Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20 };

} // namespace Engine
