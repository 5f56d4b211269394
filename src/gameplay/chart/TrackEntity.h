#pragma once

#include "gameplay/chart/EntityType.h"
#include "gameplay/chart/ModeType.h"
#include "gameplay/chart/StarPickupData.h"

namespace Vornhalt {

/// One thing that a generator wants placed on the track.
struct TrackEntity {
    /// The offset from the lane's position, in track units.
    float x = 0;
    float y = 0;
    float scaleX = 0;
    int lane = 0;
    /// The song time at which the ship reaches it.
    double time = 0;
    /// From 0 to 1: picks among the variants of the type's template.
    float random = 0;
    EntityType type = EntityType::PickupLeft;
    /// Seconds after `time` from which it may be recycled.
    double removalOffset = 0;
    /// Seconds before `time` at which a gate activates.
    double activateOffset = 0;
    StarPickupData starPickupData;
    /// Seconds to hold.
    float length = 0;
    SubLane Sublane = SubLane::Lane0;
    /// The kind of the section that made it.
    ModeType modeType = ModeType::List;

    void SetTime(double newTime) { time = newTime; }
};

} // namespace Vornhalt
