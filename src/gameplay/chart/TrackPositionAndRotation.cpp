/*
 * Registers the marker component, which adds no fields of its own.
 */
#include "gameplay/chart/TrackPositionAndRotation.h"

#include "engine/content/TypeInfo.h"

namespace Vornhalt {

ENGINE_REGISTER(TrackPositionAndRotation);

} // namespace Vornhalt
