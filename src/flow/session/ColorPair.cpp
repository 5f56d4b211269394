/*
 * Names two colours to the content system as its fields.
 */
#include "flow/session/ColorPair.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

void ColorPair::Describe(Engine::Fields& fields) {
    fields("A", A);
    fields("B", B);
}

} // namespace Vornhalt
