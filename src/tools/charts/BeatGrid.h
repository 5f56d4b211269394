#pragma once

#include <span>
#include <vector>

namespace Vornhalt {

/// How the sixteenths of a tempo, counted from a first beat at 0 s, fit the onsets of one part of a song.
/// Only the onsets nearest the first and third sixteenth of each beat count: the other two may be swung.
struct GridPart {
    double from = 0; ///< Song seconds.
    double to = 0;
    int onsetCount = 0;
    /// How closely the onsets keep to the phase of the sixteenths: the length of the mean of their phases as
    /// arrows of length 1. Near 1 they all lie on it; near 0, anywhere.
    double keep = 0;
    /// Seconds by which the onsets lie after the sixteenths, on the mean of their phases.
    double lag = 0;
};

/// The fit of the grid of that tempo to the onsets from `from` to `to` seconds, in `partCount` equal parts.
std::vector<GridPart> FitGrid(std::span<const double> onsets, double secondsPerBeat, double from, double to,
                              int partCount);

/// Seconds by which the music plays its second and fourth sixteenths of a beat late against the others, from
/// `from` to `to` seconds; 0 when it is not swung, and a third of a sixteenth at most.
double Swing(std::span<const double> onsets, double secondsPerBeat, double from, double to);

/// The one tempo that fits the lags of all the parts best.
struct SteadyTempo {
    /// Beats a minute.
    double bpm = 0;
    /// The most seconds by which the lag of a part strays from what that tempo makes of it: how far the music
    /// is from keeping any one tempo.
    double stray = 0;
};

/// The tempo that would take out the drift of the lags from part to part, when the grid is of `bpm`.
SteadyTempo TempoWithoutDrift(std::span<const GridPart> parts, double bpm);

/// Which pulse of the music a tempo counts, by how strongly the sound starts on its beats, between them and
/// on every other one.
struct BeatGuess {
    enum class Pulse { Beat, HalfTheBeat, TwiceTheBeat };

    /// What the song says as a whole.
    Pulse pulse = Pulse::Beat;
    /// How many parts say so on their own, of how many in which the drum and the bass are heard on the beats.
    int partsAgreeing = 0;
    int partsHeard = 0;
    /// The median strength on the half beats against that on the beats, of the whole sound and of its lows.
    double halfBeats = 0;
    double lowHalfBeats = 0;
    /// The median strength on the weaker of odd and even beats against that on the stronger.
    double weakerBeats = 0;

    /// The share of the parts that must agree for the pulse to be likely.
    static constexpr double likelyShare = 0.6;

    double Confidence() const {
        return partsHeard == 0 ? 0 : static_cast<double>(partsAgreeing) / partsHeard;
    }
    bool IsLikely() const { return Confidence() >= likelyShare; }
};

/// The pulse that the beats of `secondsPerBeat`, `lag` seconds after their grid from 0 s, count in each of
/// `partCount` parts of the song from `from` to `to` seconds: on the half beats by the strength of the
/// drum and the bass (`LoudnessRise::LowStrength`), which mark the beat, and on every other beat by that of
/// the whole sound (`LoudnessRise::Strength`).
BeatGuess GuessBeat(std::span<const double> strength, std::span<const double> lowStrength,
                    double secondsPerBeat, double lag, double from, double to, int partCount);

} // namespace Vornhalt
