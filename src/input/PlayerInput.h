#pragma once

#include "engine/input/InputPlayer.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

class PlayerSetting;

/// Ties a joined player to a player of the input mapping.
class PlayerInput {
public:
    /// Takes the first that no joined player has, and marks it as playing.
    explicit PlayerInput(PlayerSetting& playerSetting);
    void Cleanup();

    /// The user's setting, which all players share.
    bool InverseY() const;
    void SetInverseY(bool isInverse);

    bool IsUsingKeyboard() const { return remapPlayer->HasKeyboard(); }
    /// False when the player has lost their last controller.
    bool IsConnected() const;

    Ref<Engine::InputPlayer> remapPlayer;
    bool isControlledByAutoplayer = false;
    Ref<PlayerSetting> playerSetting;
};

} // namespace Vornhalt
