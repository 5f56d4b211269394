/*
 * Drives the pads that a player holds: rumble, light color and the shake reading. The first two go
 * through the player's remapPlayer, which must be set, while the last shake reading is one global
 * value, shared by all players.
 */
#include "engine/core/Global.h"
#include "flow/session/PlayerSetting.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapInputHelper.h"

#include <utility>

namespace Vornhalt::RemapInputHelper {
namespace {

using Engine::Controller;

struct Shake {
    float lastShakeValue = 0;
};

} // namespace

void SetVibration(const PlayerSetting& player, float vibration) {
    const Engine::InputPlayer& holder = *player.input.remapPlayer;
    const Ref<Controller> lastUsed = holder.LastActiveController(Engine::ControllerType::Joystick);
    // The other pads are set to 0, not skipped, so rumble does not linger when the player changes
    // pads. With 0.5 and the second of two pads used last, the first gets 0 and the second 0.5 on
    // each motor.
    for (const Ref<Controller> controller : holder.HeldControllers())
        for (int motor = 0; motor < Controller::motorCount; ++motor)
            controller->SetVibration(motor, !lastUsed || controller == lastUsed ? vibration : 0);
}

void SetPlayerColor(const PlayerSetting& player, Color color) {
    for (const Ref<Controller> controller : player.input.remapPlayer->HeldControllers())
        controller->SetLightColor(color);
}

void ResetPlayerColor(const PlayerSetting& player) {
    SetPlayerColor(player, Color::white);
}

bool IsControllerSupportingShakeToBoost(ControlType controlType) {
    using enum ControlType;
    return controlType == Playstation || controlType == SwitchJoyConLeft ||
           controlType == SwitchJoyConRight || controlType == SwitchJoyConDual || controlType == SwitchPro;
}

bool IsLastUsedControllerSupportingShakeToBoost(const Engine::InputPlayer& player) {
    return IsControllerSupportingShakeToBoost(ControlTypeHelper::GetLastUsedControlType(player));
}

float GetShakeValue(const Engine::InputPlayer&) {
    constexpr float motion = 0;
    // The exchange stores the new reading and returns the old one, so each call measures from the
    // one before.
    return std::abs(motion - std::exchange(Engine::Global<Shake>().lastShakeValue, motion));
}

void ResetShakeValue() {
    Engine::Global<Shake>() = {};
}

} // namespace Vornhalt::RemapInputHelper
