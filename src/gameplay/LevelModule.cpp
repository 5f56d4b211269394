/*
 * Registers the level module class with the engine, nothing more.
 */
#include "gameplay/LevelModule.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Modules::LevelModules {

ENGINE_REGISTER(LevelModule);

} // namespace Vornhalt::Modules::LevelModules
