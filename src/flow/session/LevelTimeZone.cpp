/*
 * Names the fields of a time zone: when it starts, how long it blends, and its setting.
 */
#include "flow/session/LevelTimeZone.h"

#include "engine/content/Fields.h"
#include "world/zones/ZoneSetting.h"

namespace Vornhalt {

void LevelTimeZone::Describe(Engine::Fields& fields) {
    fields("StartTime", StartTime);
    fields("transitionDuration", transitionDuration);
    fields("zoneSetting", zoneSetting);
}

} // namespace Vornhalt
