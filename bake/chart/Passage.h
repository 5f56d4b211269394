#pragma once

#include "bake/chart/Chart.h"
#include "bake/score/Score.h"

namespace Bake {

/// What one difficulty plays in a passage: the onsets of some parts, seen through a mask.
struct ChartLine {
    Place place;
    /// Where several sound at once, the first is followed.
    std::vector<const Part*> parts;
    /// Its ticks count from the start of the song.
    std::vector<Step> mask;
};

/// A turn or a jump, which all difficulties share.
struct Manoeuvre {
    int tick = 0;
    EntityType color = EntityType::PickupJump;
};

/// The ticks from `start` up to `end`.
struct TickRange {
    int start = 0, end = 0;
};

/// One "chart" statement: how a section of the arrangement is played.
struct Passage {
    Place place;
    TickRange ticks;
    ModeType kind = ModeType::List;
    /// Whether a section of the chart starts here, rather than the last going on.
    bool opensSection = false;
    std::vector<Manoeuvre> manoeuvres;
    std::vector<TickRange> starSets;
    /// In the order of `levelNames`.
    std::array<ChartLine, levelNames.size()> lines;
};

/// One passage for each section of the score, in their order.
std::vector<Passage> ReadPassages(const Score& score);

/// The highest note that the part starts at `tick`, if any.
const Note* OnsetAt(const Part& part, int tick);

} // namespace Bake
