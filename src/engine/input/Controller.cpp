/*
 * Gathers what a device does between updates and turns it into one steady snapshot per update.
 * `Report` only notes changes; `Step` moves them into `value` and keeps the former one in
 * `previous`, and the queries read just these two. Buttons carry over as a count of changes,
 * sticks as a latest position and a flick. Rumble and light go the other way, to the host's pads,
 * and only while `hostPad` is set.
 */
#include "engine/input/Controller.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Key.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// Worn sticks rest this far off centre.
constexpr float deadZone = 0.2f;
// Holds only while `Middle` is the last `MouseButton`.
constexpr int mouseButtonCount = static_cast<int>(MouseButton::Middle) + 1;

int ElementCount(ControllerType type) {
    if (type == ControllerType::Keyboard)
        return keyCount;
    return type == ControllerType::Mouse ? mouseButtonCount : padElementCount;
}

// Stretches what lies beyond the dead zone over the full range, so that a stick leaving it starts
// from 0 without a jump: 0.2 gives 0, 0.6 gives 0.5 and -1 gives -1.
float WithoutDeadZone(float value) {
    return std::copysign(std::clamp((std::abs(value) - deadZone) / (1 - deadZone), 0.0f, 1.0f), value);
}

} // namespace

Controller::Controller(ControllerType type, int id, PadInfo info)
    : type(type), id(id), info(std::move(info)), elements(ElementCount(type)) {}

std::string_view Controller::HardwareId() const {
    switch (info.model) {
    case PadModel::PlayStation:
        return "cd9718bf-a87a-44bc-8716-60a0def28a9f";
    case PadModel::Xbox360:
        return "d74a350e-fe8b-4e9e-bbcd-efff16d34115";
    case PadModel::XboxOne:
        return "19002688-7406-4f4a-8340-8d25335406c8";
    case PadModel::JoyConLeft:
        return "3eb01142-da0e-4a86-8ae8-a15c2b1f2a04";
    case PadModel::JoyConRight:
        return "605dc720-1b38-473d-a459-67d5857aa6ea";
    case PadModel::JoyConPair:
        return "521b808c-0248-4526-bc10-f1d16ee76bf1";
    case PadModel::SwitchPro:
        return "7bf3154b-9db8-4d52-950f-cd0eed8a5819";
    case PadModel::Generic:
        break;
    }
    return noHardwareId;
}

float Controller::Value(int element, Pole pole) const {
    return Half(elements.at(element).value, element, pole);
}

ButtonState Controller::State(int element, Pole pole) const {
    return ButtonState::Between(Half(elements.at(element).previous, element, pole) >= pressPoint,
                                Value(element, pole) >= pressPoint);
}

void Controller::SetVibration(int motor, float strength) {
    Rumble strengths = rumble;
    // `at` throws for an unknown motor, where `Report` ignores an unknown element.
    strengths.at(motor) = std::clamp(strength, 0.0f, 1.0f);
    SendRumble(strengths);
}

void Controller::SetLightColor(Color color) {
    if (hostPad && info.hasLight)
        Host::Current().Pads().SetLight(*hostPad, color);
}

void Controller::Report(int element, float value) {
    if (element < 0 || element >= std::ssize(elements))
        return;
    Element& target = elements[element];
    if (IsStick(element)) {
        target.reported = WithoutDeadZone(value);
        if (std::abs(target.reported) >= pressPoint)
            target.flick = target.reported;
        return;
    }
    const float reported = value >= pressPoint;
    // Counts changes only, so a repeated report of the same state adds nothing.
    target.pendingChanges += reported != target.reported;
    target.reported = reported;
}

void Controller::ReleaseAll() {
    for (int element = 0; element < std::ssize(elements); ++element)
        Report(element, 0);
}

bool Controller::Step() {
    bool isPushed = std::exchange(wasUsed, false);
    bool isHeld = false;
    for (Element& element : elements) {
        element.previous = element.value;
        // A tap between two steps leaves two changes and `reported` at 0: this step shows 1, the
        // next 0. Sticks never count changes and take the other branch.
        if (element.pendingChanges > 0) {
            --element.pendingChanges;
            element.value = 1 - element.value;
        } else {
            element.value = element.reported;
        }
        // A stick flicked past the press point and back since the last snapshot is pushed in this one and
        // let go in the next, as a button tapped as quickly is.
        const auto holdsFlick = [&](float value) {
            return value * std::copysign(1.f, element.flick) >= pressPoint;
        };
        // With 0.9 and then 0.1 reported since a step that showed 0, this step shows 0.9 and the
        // next 0.1. A stick already held on that side, or still held there, needs no such help.
        if (element.flick != 0 && !holdsFlick(element.previous) && !holdsFlick(element.reported))
            element.value = element.flick;
        element.flick = 0;
        isHeld |= element.value != 0;
        isPushed |= std::abs(element.value) > std::abs(element.previous);
    }
    if (isPushed || isHeld)
        lastActiveTime = Time::Unscaled();
    return isPushed;
}

bool Controller::IsStick(int element) const {
    return type == ControllerType::Joystick && element >= static_cast<int>(PadElement::LeftStickX);
}

// A stick at -0.7 gives 0.7 for the negative pole and 0 for the positive one.
float Controller::Half(float value, int element, Pole pole) const {
    return std::max(0.0f, pole == Pole::Negative && IsStick(element) ? -value : value);
}

void Controller::SendRumble(Rumble strengths) {
    // The order of the conditions matters: without a pad that can rumble, `rumble` stays as it
    // was, so it holds only strengths that were sent. Equal strengths are not sent twice.
    if (hostPad && info.canRumble && std::exchange(rumble, strengths) != strengths)
        Host::Current().Pads().SetRumble(*hostPad, rumble);
}

} // namespace Engine
