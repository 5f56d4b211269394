/*
 * Registers a component that has no data or behaviour of its own.
 */
#include "ui/widgets/UIElement.h"

#include "engine/content/TypeInfo.h"

namespace Vornhalt {

ENGINE_REGISTER(UIElement);

} // namespace Vornhalt
