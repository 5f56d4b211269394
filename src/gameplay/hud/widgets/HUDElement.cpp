/*
 * Registers the base of the widgets, whose methods stand in its header.
 */
#include "gameplay/hud/widgets/HUDElement.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDElement);

} // namespace Vornhalt
