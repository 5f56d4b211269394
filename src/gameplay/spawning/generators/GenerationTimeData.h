#pragma once

#include <cstddef>

namespace Vornhalt {

class GeneratorSpawnSettings;

/// The song times up to which one player's track has been generated, and up to which the pass under way will
/// generate it. They only move forward, and all of the player's sections share them.
struct GenerationTimeData {
    double lastGeneratedBeatline = 0;
    double lastGeneratedPickup = 0;
    double lastGeneratedHole = 0;
    double currentGeneratedBeatline = 0;
    double currentGeneratedPickup = 0;
    double currentGeneratedHole = 0;
    /// The index of the first note that no pass has reached.
    std::size_t nextNote = 0;
    /// What `ClampCurrentGeneratedTo` last gave.
    bool tmpIsClamped = false;

    void Reset() { *this = {.tmpIsClamped = tmpIsClamped}; }
    /// Begins a pass.
    void MoveGenerationForward(double now, const GeneratorSpawnSettings& settings);
    /// True when all three horizons lay beyond the time.
    bool ClampCurrentGeneratedTo(double time);
    /// Ends a pass.
    void CompleteGeneration();
};

} // namespace Vornhalt
