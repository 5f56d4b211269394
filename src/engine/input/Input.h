#pragma once

#include "engine/host/HostEvent.h"
#include "engine/input/ButtonState.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <span>

/// The fingers, keys and mouse as they stand in this update. For actions and pads, see `InputMapping`.
namespace Engine::Input {

/// In the order in which they began. The left mouse button is one of them, in the same updates in which
/// `State` reports it: read it here or there, not both.
std::span<const Touch> Touches();
bool AnyTouchBegan();

ButtonState State(Key key);
ButtonState State(MouseButton button);

/// In pixels from the lower left corner.
glm::vec2 MousePosition();
/// False until the mouse has been moved or pressed: a touch screen has nothing that hovers.
bool HasMouse();
/// Notches turned in this update; right and away from the user are positive.
glm::vec2 Wheel();

} // namespace Engine::Input
