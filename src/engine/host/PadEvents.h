#pragma once

#include <string>

namespace Engine {

/// The buttons and sticks of a pad, by their place and not by what is printed on them.
enum class PadElement {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStickButton,
    RightStickButton,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftTrigger,
    RightTrigger,
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
};
inline constexpr int padElementCount = static_cast<int>(PadElement::RightStickY) + 1;

enum class PadModel {
    Generic,
    PlayStation,
    Xbox360,
    XboxOne,
    JoyConLeft,
    JoyConRight,
    JoyConPair,
    SwitchPro
};

struct PadInfo {
    PadModel model = PadModel::Generic;
    std::string name = "Pad";
    std::string serial = {}; ///< Tells pads of one name apart, where the device gives one.
    bool canRumble = true;
    bool hasLight = false;
};

struct PadPluggedEvent {
    int pad = 0; ///< Any number that the host keeps until the pad is unplugged.
    PadInfo info;
};

struct PadUnpluggedEvent {
    int pad = 0;
};

struct PadEvent {
    int pad = 0;
    PadElement element = PadElement::South;
    float value = 0; ///< From 0 to 1; for a stick from -1 to 1, with right and up positive.
};

} // namespace Engine
