/*
 * Registers a fog's values by name and blends its numbers between two zones.
 */
#include "world/zones/ZoneFog.h"

#include "engine/content/Fields.h"
#include "engine/math/Scalar.h"

namespace Vornhalt {

void ZoneFog::Describe(Engine::Fields& fields) {
    fields("fogStartDistance", fogStartDistance);
    fields("EaseInOut", EaseInOut);
    fields("farClipPlane", farClipPlane);
    fields("originalFarClipPlane", originalFarClipPlane);
    fields("LinearToEaseInOut", LinearToEaseInOut);
}

// Leaves `EaseInOut` and `originalFarClipPlane` as they were. A far plane going from 100 to 200 is
// at 125 when `percent` is 0.25.
void ZoneFog::Lerp(const ZoneFog& from, const ZoneFog& toZone, float percent) {
    fogStartDistance = Engine::Lerp(from.fogStartDistance, toZone.fogStartDistance, percent);
    farClipPlane = Engine::Lerp(from.farClipPlane, toZone.farClipPlane, percent);
    LinearToEaseInOut = Engine::Lerp(from.LinearToEaseInOut, toZone.LinearToEaseInOut, percent);
}

} // namespace Vornhalt
