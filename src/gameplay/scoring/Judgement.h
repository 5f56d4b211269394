#pragma once

#include "gameplay/chart/EntityType.h"

#include <string>

namespace Vornhalt {

/// What the score made of a note, from the best to none.
enum class Verdict { Perfect, Great, Good, Ok, Miss };

/// How one player's note was judged, as the score counted it.
struct Judgement {
    int player = 0;
    /// In seconds of song time.
    double noteTime = 0;
    EntityType type = EntityType::None;
    /// The face of the track that the note is on.
    int lane = 0;
    Verdict verdict = Verdict::Miss;
    /// The song time of the judging update less the note's time and the calibrated video latency, in
    /// seconds: below 0 for an early hit.
    double error = 0;

    /// "5.806452 PickupStrumHold 0 PERFECT 12.500": the note's time, kind and lane, the verdict as the HUD
    /// shows it, and the error in milliseconds.
    std::string Line() const;
};

} // namespace Vornhalt
