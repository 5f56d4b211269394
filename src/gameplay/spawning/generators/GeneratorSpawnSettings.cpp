/*
 * Registers the spawn settings and binds their ten fields to names for the content system. The
 * names are separate strings, so renaming a member in C++ does not change the name its value goes
 * by.
 */
#include "gameplay/spawning/generators/GeneratorSpawnSettings.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

ENGINE_REGISTER(GeneratorSpawnSettings);

void GeneratorSpawnSettings::Describe(Engine::Fields& fields) {
    fields("generateAheadPickup", generateAheadPickup);
    fields("generateAheadBeatline", generateAheadBeatline);
    fields("generateAheadHole", generateAheadHole);
    fields("removalOffsetPickup", removalOffsetPickup);
    fields("removalOffsetBeatline", removalOffsetBeatline);
    fields("removalOffsetHole", removalOffsetHole);
    fields("removalOffsetGate", removalOffsetGate);
    fields("removalOffsetRoad", removalOffsetRoad);
    fields("pickupSpacingList", pickupSpacingList);
    fields("pickupSpacingBounce", pickupSpacingBounce);
}

} // namespace Vornhalt
