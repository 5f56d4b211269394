/*
 * Claims an input player on construction and marks it as playing; `Cleanup`, not destruction,
 * takes the mark away.
 */
#include "input/PlayerInput.h"

#include "flow/session/GlobalSettings.h"
#include "flow/session/PlayerSetting.h"
#include "input/RemapInputHelper.h"

namespace Vornhalt {

// `GetFirstFreeRemapPlayer` throws when none is free, so construction then fails before anything
// is marked.
PlayerInput::PlayerInput(PlayerSetting& playerSetting)
    : remapPlayer(RemapInputHelper::GetFirstFreeRemapPlayer()), playerSetting(playerSetting) {
    remapPlayer->isPlaying = true;
}

void PlayerInput::Cleanup() {
    remapPlayer->isPlaying = false;
}

bool PlayerInput::InverseY() const {
    return Tovrask::GlobalSettings::Live().GetIsControlsInverted();
}

void PlayerInput::SetInverseY(bool isInverse) {
    Tovrask::GlobalSettings::Live().SetControlsInverted(isInverse);
}

bool PlayerInput::IsConnected() const {
    // A player under the autoplayer counts as connected without any device.
    return IsUsingKeyboard() || remapPlayer->JoystickCount() > 0 || isControlledByAutoplayer;
}

} // namespace Vornhalt
