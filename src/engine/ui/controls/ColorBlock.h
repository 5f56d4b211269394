#pragma once

#include "engine/math/Color.h"

namespace Engine {

class Fields;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tint of a selectable in each of its states.
struct ColorBlock {
    void Describe(Fields& fields);
    /// Without the multiplier.
    Color Of(SelectionState state) const;
    bool operator==(const ColorBlock&) const = default;

    Color normal{0.85f, 0.85f, 0.85f};
    Color highlighted = Color::white;
    Color pressed{0.65f, 0.65f, 0.65f};
    Color selected = Color::white;
    Color disabled{0.65f, 0.65f, 0.65f, 0.5f};
    float multiplier = 1;
    float fadeDuration = 0.1f; ///< In unscaled seconds.
};

} // namespace Engine
