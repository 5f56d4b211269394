#pragma once

#include "engine/input/ButtonState.h"
#include "engine/ui/events/Handlers.h"

#include <optional>

namespace Engine {

struct ActionState;

/// Which actions of the input mapping steer the menus, and whose.
struct NavigationInput {
    void Describe(Fields& fields);

    /// Pressed in this update, or repeated by being held.
    std::optional<MoveDirection> Move() const;
    bool IsSubmitDown() const;
    bool IsCancelDown() const;

    /// Action ids; -1 is none.
    int horizontalAction = -1;
    int verticalAction = -1;
    int submitAction = -1;
    int cancelAction = -1;

    bool useSystemPlayer = true;
    bool useAllGamePlayers = true;
    /// The game players that count when not all do.
    std::vector<int> playerIds;

private:
    bool AnyPlayer(int action, Pole pole, bool ActionState::*flag) const;
};

} // namespace Engine
