#pragma once

#include "bake/chart/Passage.h"

namespace Bake {

/// An onset that a chart line has picked, on its way to becoming a note.
struct Cue {
    const Passage* passage = nullptr;
    const ChartLine* line = nullptr;
    const Part* part = nullptr;
    Note note;
    double time = 0;
    double holdSeconds = 0;
    bool isStrum = false;
    /// Whether it should be two notes at once, if the notes around it leave a zone for that.
    bool isDouble = false;
    int starSet = 0;
    /// Empty until chosen; the second of a double is always a tap.
    std::vector<int> zones;
};

/// Gives a zone to each cue, in order of time, that has none. Low notes go left and high ones right; a part
/// with one pitch walks from side to side. A zone that is still busy passes the note to its neighbour.
void ChooseZones(std::span<Cue> cues);

} // namespace Bake
