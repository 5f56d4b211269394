#pragma once

namespace Engine {

/// A key, button or action in this update. A press and a release between two updates show as `down` in the
/// first and `up` in the next, so none is lost.
struct ButtonState {
    bool down = false; ///< Pressed in this update.
    bool held = false; ///< Pressed now, also in the update in which it went down.
    bool up = false;   ///< Released in this update.

    static ButtonState Between(bool wasHeld, bool isHeld) {
        return {isHeld && !wasHeld, isHeld, wasHeld && !isHeld};
    }
};

/// The two directions of an action. A plain button is the positive one.
enum class Pole { Positive, Negative };

} // namespace Engine
