/*
 * Turns SDL's game controller events into the engine's pad events and passes rumble and light back
 * to the pads. Translate opens a pad when SDL announces it and closes it when it goes. No list of
 * pads is kept here: the pad number in the events is SDL's instance id, and SetRumble and SetLight
 * look the open pad up by it on each call.
 */
#include "engine/host/SdlPads.h"

#include "engine/math/Scalar.h"

#include <SDL.h>

namespace Engine {
namespace {

// The buttons are numbered alike.
static_assert(static_cast<int>(PadElement::South) == SDL_CONTROLLER_BUTTON_A);
// Translate casts SDL's button number straight to a PadElement, so the elements from South to
// DpadRight have to stay in SDL's order. These two lines pin both ends of that range.
static_assert(static_cast<int>(PadElement::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

constexpr Uint32 untilSetAgain = 0;

PadModel ModelOf(SDL_GameController* pad) {
    switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadModel::PlayStation;
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return PadModel::XboxOne;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        return PadModel::JoyConLeft;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        return PadModel::JoyConRight;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return PadModel::JoyConPair;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        return PadModel::SwitchPro;
    default:
        // SDL presents every other pad in this layout.
        return PadModel::Xbox360;
    }
}

// Takes SDL's device index, which can shift as devices come and go, and reports the instance id,
// which stays with the pad. SDL counts how often a pad is opened, so opening it again would leave
// it open after the single close in Translate.
std::optional<HostEvent> Open(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad that is there from the start may be announced twice.
    if (SDL_GameControllerFromInstanceID(id))
        return std::nullopt;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad)
        return std::nullopt;
    PadInfo info{.model = ModelOf(pad),
                 .canRumble = SDL_GameControllerHasRumble(pad) == SDL_TRUE,
                 .hasLight = SDL_GameControllerHasLED(pad) == SDL_TRUE};
    if (const char* name = SDL_GameControllerName(pad))
        info.name = name;
    if (const char* serial = SDL_GameControllerGetSerial(pad))
        info.serial = serial;
    return PadPluggedEvent{id, std::move(info)};
}

PadEvent FromAxis(const SDL_ControllerAxisEvent& event) {
    // In the order of SDL's axes, whose y points down.
    constexpr struct {
        PadElement element;
        float sign;
    } axes[SDL_CONTROLLER_AXIS_MAX] = {{PadElement::LeftStickX, 1},  {PadElement::LeftStickY, -1},
                                       {PadElement::RightStickX, 1}, {PadElement::RightStickY, -1},
                                       {PadElement::LeftTrigger, 1}, {PadElement::RightTrigger, 1}};
    // A stick pushed fully up reads -32768. Divided by 32767 that is just below -1, so it is held
    // at -1, and the sign turns it into 1.
    const auto [element, sign] = axes[event.axis];
    return {event.which, element, sign * std::max(-1.0f, event.value / float{SDL_JOYSTICK_AXIS_MAX})};
}

template <class Level>
Level ToLevel(float fraction) {
    // Clamping comes first so that too large a fraction cannot wrap round in the narrow type: for
    // Uint8, 0.2 gives 51 and 1.5 gives 255.
    return RoundToInt(Clamp01(fraction) * std::numeric_limits<Level>::max());
}

} // namespace

SdlPads::SdlPads() {
    // With the hint at 0, SDL reports buttons by place and not by label, as PadElement needs. It
    // is set before the subsystem starts.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    isOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlPads::~SdlPads() {
    if (isOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<HostEvent> SdlPads::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here the event carries a device index; when a pad is removed, the same field carries its
        // instance id.
        return Open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        return PadUnpluggedEvent{event.cdevice.which};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Later buttons, such as paddles, have no PadElement. Cast all the same, button 15 would
        // pass for LeftTrigger.
        if (event.cbutton.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
            return std::nullopt;
        return PadEvent{event.cbutton.which, static_cast<PadElement>(event.cbutton.button),
                        event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f};
    case SDL_CONTROLLERAXISMOTION:
        return FromAxis(event.caxis);
    default:
        return std::nullopt;
    }
}

void SdlPads::SetRumble(int pad, Rumble rumble) {
    if (SDL_GameController* opened = SDL_GameControllerFromInstanceID(pad))
        SDL_GameControllerRumble(opened, ToLevel<Uint16>(rumble[0]), ToLevel<Uint16>(rumble[1]),
                                 untilSetAgain);
}

void SdlPads::SetLight(int pad, Color color) {
    if (SDL_GameController* opened = SDL_GameControllerFromInstanceID(pad))
        SDL_GameControllerSetLED(opened, ToLevel<Uint8>(color.r), ToLevel<Uint8>(color.g),
                                 ToLevel<Uint8>(color.b));
}

} // namespace Engine
