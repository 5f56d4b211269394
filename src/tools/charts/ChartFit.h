#pragma once

#include "gameplay/chart/Difficulty.h"

#include <span>
#include <vector>

namespace Vornhalt::Tovrask {
class LevelDefinition;
}

namespace Vornhalt {

/// How near the notes of one chart lie to where its song can be heard to start a sound.
struct ChartFit {
    /// Reach of the ear's "at once", in seconds.
    static constexpr double reachSeconds = 0.03;
    /// The least share of the notes that lie that near, for a chart that fits its song.
    static constexpr double leastShare = 0.95;

    Difficulty difficulty = Difficulty::Easy;
    int noteCount = 0;
    int nearCount = 0;

    /// 0 for a chart without notes.
    double Share() const { return noteCount == 0 ? 0 : static_cast<double>(nearCount) / noteCount; }
};

/// How the charts of a level fit its song.
struct SongFit {
    /// Song seconds, in order.
    std::vector<double> onsets;
    /// The share of times spread evenly over the song that lie as near an onset: what notes put anywhere
    /// would reach. Near 1, the onsets are everywhere, and a fit tells nothing.
    double chance = 0;
    /// One for each difficulty asked for.
    std::vector<ChartFit> charts;
};

/// The fit of the played chart of the level, at those difficulties, to the sound of its song. Throws a
/// `std::runtime_error` when the level has no song or chart, or its sound cannot be read.
SongFit FitSong(const Tovrask::LevelDefinition& level, std::span<const Difficulty> difficulties);

} // namespace Vornhalt
