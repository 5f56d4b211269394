#pragma once

#include "gameplay/chart/Difficulty.h"
#include "tools/charts/BeatGrid.h"

#include <span>
#include <string>
#include <vector>

namespace Vornhalt::Tovrask {
class LevelDefinition;
}

namespace Vornhalt {

/// How the notes of one chart lie on the sound of its song and on the beat of its tempo.
struct ChartFit {
    /// Reach of the ear's "at once", in seconds.
    static constexpr double reachSeconds = 0.03;
    /// The least share, of the notes that lie farther from the start of a sound than notes put anywhere
    /// would, that lie that near one, for a chart that fits its song.
    static constexpr double leastShareBeyondChance = 0.75;
    /// A note is on the beat within this many seconds of a sixteenth of the tempo where the music plays it:
    /// `SongFit::lag` after the grid from 0 s, and `SongFit::swing` later on the second and fourth.
    static constexpr double gridReachSeconds = 0.015;
    /// The least share of the notes that lie on it.
    static constexpr double leastGridShare = 0.9;

    Difficulty difficulty = Difficulty::Easy;
    int noteCount = 0;
    int nearCount = 0;
    int onGridCount = 0;

    /// The least share of the notes that lie near the start of a sound, where notes put anywhere reach
    /// `chance`.
    static double LeastShare(double chance) { return chance + leastShareBeyondChance * (1 - chance); }

    /// 0 for a chart without notes.
    double Share() const { return noteCount == 0 ? 0 : static_cast<double>(nearCount) / noteCount; }
    double GridShare() const { return noteCount == 0 ? 0 : static_cast<double>(onGridCount) / noteCount; }
};

/// How the tempo of a level and the notes of its charts fit its song. The onsets are heard by
/// `LoudnessRise`, not by the `OnsetDetector` whose onsets a chart may have been placed on.
struct SongFit {
    /// The song, from the first note of any chart to the last, is looked at in this many parts.
    static constexpr int partCount = 5;
    /// A part holds enough onsets for its fit to tell something.
    static constexpr int leastOnsetsInPart = 16;
    /// The least `GridPart::keep` of a part whose music keeps the tempo.
    static constexpr double leastKeep = 0.25;
    /// The most seconds by which the lags of two parts may differ, and by which the onsets may lie after the
    /// sixteenths counted from 0 s.
    static constexpr double mostDrift = 0.015;
    static constexpr double mostLag = 0.02;

    /// The tempo that the level's music definition gives.
    double bpm = 0;
    /// Song seconds, in order.
    std::vector<double> onsets;
    /// The share of times spread evenly over the song that lie as near an onset: what notes put anywhere
    /// would reach. Near 1, the onsets are everywhere, and a fit tells nothing.
    double chance = 0;
    /// The grid of the tempo against the onsets, part by part.
    std::vector<GridPart> parts;
    /// Seconds by which the onsets lie after the sixteenths, over the whole song.
    double lag = 0;
    /// The tempo that would take out the drift between the parts.
    SteadyTempo steady;
    /// Seconds by which the second and fourth sixteenths of a beat are played late.
    double swing = 0;
    BeatGuess beat;
    /// One for each difficulty asked for.
    std::vector<ChartFit> charts;

    /// The parts with enough onsets to tell something.
    std::vector<GridPart> PartsHeard() const;
    /// What is wrong with the tempo, its first beat or the charts, in words; empty when all fit.
    std::vector<std::string> Faults() const;
};

/// The fit of the played chart of the level, at those difficulties, to the sound of its song. Throws a
/// `std::runtime_error` when the level has no song, tempo or chart, or its sound cannot be read.
SongFit FitSong(const Tovrask::LevelDefinition& level, std::span<const Difficulty> difficulties);

} // namespace Vornhalt
