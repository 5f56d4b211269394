#pragma once

#include "engine/core/Enum.h"

namespace Engine {

/// A key by its place on a US keyboard; the value is its USB usage id. `EnumName` gives its name.
// clang-format off
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M,
    N = 17, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1 = 30, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter = 40, Escape, Backspace, Tab, Space,
    Minus = 45, Equals, LeftBracket, RightBracket, Backslash, Hash,
    Semicolon = 51, Quote, Backquote, Comma, Period, Slash, CapsLock,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PrintScreen = 70, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown,
    RightArrow = 79, LeftArrow, DownArrow, UpArrow,
    NumLock = 83, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Keypad1 = 89, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0,
    KeypadPeriod = 99, LessThan, Menu,
    LeftControl = 224, LeftShift, LeftAlt, LeftSuper,
    RightControl = 228, RightShift, RightAlt, RightSuper,
};
// clang-format on

inline constexpr int keyCount = static_cast<int>(Key::RightSuper) + 1;

template <>
inline constexpr int enumScanLimit<Key> = keyCount;

} // namespace Engine
