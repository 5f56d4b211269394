/*
 * Holds one tint per selection state and picks it by the state's number.
 */
#include "engine/ui/controls/ColorBlock.h"

#include "engine/content/Fields.h"

namespace Engine {

void ColorBlock::Describe(Fields& fields) {
    fields("normal", normal);
    fields("highlighted", highlighted);
    fields("pressed", pressed);
    fields("selected", selected);
    fields("disabled", disabled);
    fields("multiplier", multiplier);
    fields("fadeDuration", fadeDuration);
}

Color ColorBlock::Of(SelectionState state) const {
    // Must keep the order of `SelectionState`: Pressed is 2 and takes the third colour. `at`
    // throws for a number outside the five.
    return std::array{normal, highlighted, pressed, selected, disabled}.at(static_cast<int>(state));
}

} // namespace Engine
