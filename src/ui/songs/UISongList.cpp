/*
 * Makes the song list's type known to the engine by registering it.
 */
#include "ui/songs/UISongList.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

ENGINE_REGISTER(UISongList);

} // namespace Vornhalt
