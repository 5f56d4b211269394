#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Vornhalt {

/// Chooses whose controllers steer the menus. It stands beside the event system, and the static functions
/// throw while there is none.
class RemapMenuNavigationHandler final : public Engine::Component {
public:
    enum class ControlMode { None, All, SystemPlayer, FirstPlayer, JoinedPlayers };

    struct ControllingUsersState {
        bool UseAllRemapGamePlayers = false;
        bool UseRemapSystemPlayer = false;
        std::vector<int> RemapPlayerIds;
    };

    static void EnableNavigation(bool enabled);
    /// `FirstPlayer` needs somebody to have joined.
    static void SetControllingUsers(ControlMode mode);
    static void SetControllingUsers(const ControllingUsersState& state);
    static ControllingUsersState GetState();
    /// Makes OK submit and Cancel cancel.
    static void UpdateFlippedPrimarySecondaryButtons();

private:
    void OnCreate() override;
};

} // namespace Vornhalt
