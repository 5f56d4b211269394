/*
 * Registers HUDModule, which adds nothing of its own to ApplicationModule.
 */
#include "gameplay/hud/HUDModule.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Modules::HUDModules {

ENGINE_REGISTER(HUDModule);

} // namespace Vornhalt::Modules::HUDModules
