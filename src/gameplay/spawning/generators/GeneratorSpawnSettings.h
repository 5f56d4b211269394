#pragma once

#include "framework/validation/PRDataAsset.h"

namespace Vornhalt {

/// How early things are put on the track, how long they stay, and how far apart the lanes lie.
class GeneratorSpawnSettings final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    // Seconds ahead of the song's clock.
    double generateAheadPickup = 3;
    double generateAheadBeatline = 1;
    double generateAheadHole = 5;

    // Seconds after its own time at which each is taken away. A hold adds its length.
    double removalOffsetPickup = 1;
    double removalOffsetBeatline = 1;
    double removalOffsetHole = 1;
    double removalOffsetGate = 1;
    double removalOffsetRoad = 1;

    // In track units.
    float pickupSpacingList = 3.5f;
    float pickupSpacingBounce = 3.5f;
};

} // namespace Vornhalt
