/*
 * Moves the horizons for beat lines, pickups and holes through one pass: set ahead of the clock,
 * cut to the section's end, then stored as the starting point of the next pass.
 */
#include "gameplay/spawning/generators/GenerationTimeData.h"

#include "gameplay/spawning/generators/GeneratorSpawnSettings.h"

#include <algorithm>

namespace Vornhalt {

void GenerationTimeData::MoveGenerationForward(double now, const GeneratorSpawnSettings& settings) {
    // The maximum keeps a horizon from moving back when the clock does: last 13, now 9 and a lead
    // of 3 give 13, not 12.
    currentGeneratedBeatline = std::max(lastGeneratedBeatline, now + settings.generateAheadBeatline);
    currentGeneratedPickup = std::max(lastGeneratedPickup, now + settings.generateAheadPickup);
    currentGeneratedHole = std::max(lastGeneratedHole, now + settings.generateAheadHole);
}

bool GenerationTimeData::ClampCurrentGeneratedTo(double time) {
    tmpIsClamped = true;
    for (double* horizon : {&currentGeneratedBeatline, &currentGeneratedPickup, &currentGeneratedHole}) {
        // Must be tested before the horizon is cut. One that lies exactly at the time does not
        // count as beyond it.
        tmpIsClamped = tmpIsClamped && *horizon > time;
        *horizon = std::min(*horizon, time);
    }
    return tmpIsClamped;
}

void GenerationTimeData::CompleteGeneration() {
    lastGeneratedBeatline = currentGeneratedBeatline;
    lastGeneratedPickup = currentGeneratedPickup;
    lastGeneratedHole = currentGeneratedHole;
}

} // namespace Vornhalt
