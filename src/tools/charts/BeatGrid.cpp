#include "tools/charts/BeatGrid.h"

#include "tools/charts/LoudnessRise.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Vornhalt {
namespace {

/// On the half beats the sound starts at least this share as strongly as on the beats: the music's beat is
/// then twice as fast as the tempo.
constexpr double halfBeatsAsStrong = 0.8;
/// On every other beat it starts at most this share as strongly as on the others: the music's beat is then
/// half as fast.
constexpr double everyOtherBeatWeak = 0.5;
/// A beat is felt at this many beats a minute at the most and the least.
constexpr double fastestBeat = 200;
constexpr double slowestBeat = 60;
/// The strength at a time is the greatest within this many seconds of it.
constexpr double strengthReach = 0.02;
/// The onsets on the second sixteenths keep at least this closely to their lag, for it to be the music's
/// swing.
constexpr double leastSwingKeep = 0.3;
/// A part with fewer beats than this tells nothing, nor one whose drum and bass rise by fewer decibels on the
/// beats, in the median: there they are not heard, or play no beat.
constexpr int leastBeatsInPart = 8;
constexpr double leastDrumDecibels = 5;

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// The fit of the sixteenths of that `parity` in a beat, 0 for the first and third, 1 for the others.
GridPart FitPart(std::span<const double> onsets, double sixteenth, double from, double to, int parity) {
    GridPart fit{from, to};
    std::complex<double> sum;
    for (const double onset : onsets)
        if (onset >= from && onset < to && (std::lround(onset / sixteenth) % 2 + 2) % 2 == parity) {
            sum += std::polar(1.0, 2 * std::numbers::pi * onset / sixteenth);
            ++fit.onsetCount;
        }
    if (fit.onsetCount > 0) {
        fit.keep = std::abs(sum) / fit.onsetCount;
        fit.lag = std::arg(sum) / (2 * std::numbers::pi) * sixteenth;
    }
    return fit;
}

/// The strengths of a stretch of the song on each beat, odd and even apart, and on the lows there and
/// between.
struct PulseStrengths {
    std::vector<double> beats[2];
    std::vector<double> halves;
    std::vector<double> lowBeats;
    std::vector<double> lowHalves;

    void Add(const PulseStrengths& other) {
        for (int parity = 0; parity < 2; ++parity)
            beats[parity].insert(beats[parity].end(), other.beats[parity].begin(), other.beats[parity].end());
        halves.insert(halves.end(), other.halves.begin(), other.halves.end());
        lowBeats.insert(lowBeats.end(), other.lowBeats.begin(), other.lowBeats.end());
        lowHalves.insert(lowHalves.end(), other.lowHalves.begin(), other.lowHalves.end());
    }

    double LowHalfBeats() const { return Median(lowHalves) / std::max(Median(lowBeats), 1e-9); }

    double HalfBeats() const {
        std::vector<double> onBeats = beats[0];
        onBeats.insert(onBeats.end(), beats[1].begin(), beats[1].end());
        return Median(halves) / std::max(Median(onBeats), 1e-9);
    }

    double WeakerBeats() const {
        const double even = Median(beats[0]), odd = Median(beats[1]);
        return std::min(even, odd) / std::max({even, odd, 1e-9});
    }
};

BeatGuess::Pulse PulseOf(const BeatGuess& strengths, double bpm) {
    if (2 * bpm <= fastestBeat && strengths.halfBeats >= halfBeatsAsStrong &&
        strengths.lowHalfBeats >= halfBeatsAsStrong)
        return BeatGuess::Pulse::HalfTheBeat;
    if (bpm / 2 >= slowestBeat && (bpm > fastestBeat || strengths.weakerBeats <= everyOtherBeatWeak))
        return BeatGuess::Pulse::TwiceTheBeat;
    return BeatGuess::Pulse::Beat;
}

} // namespace

std::vector<GridPart> FitGrid(std::span<const double> onsets, double secondsPerBeat, double from, double to,
                              int partCount) {
    std::vector<GridPart> parts;
    for (int part = 0; part < partCount; ++part)
        parts.push_back(FitPart(onsets, secondsPerBeat / 4, from + (to - from) * part / partCount,
                                from + (to - from) * (part + 1) / partCount, 0));
    return parts;
}

double Swing(std::span<const double> onsets, double secondsPerBeat, double from, double to) {
    const GridPart even = FitPart(onsets, secondsPerBeat / 4, from, to, 0);
    const GridPart odd = FitPart(onsets, secondsPerBeat / 4, from, to, 1);
    return odd.keep < leastSwingKeep ? 0 : std::clamp(odd.lag - even.lag, 0.0, secondsPerBeat / 12);
}

SteadyTempo TempoWithoutDrift(std::span<const GridPart> parts, double bpm) {
    // The lag grows by the seconds that each beat of the music lasts beyond one of the grid: a straight line
    // through the lags, each part weighed by its onsets.
    double weights = 0, meanTime = 0, meanLag = 0;
    for (const GridPart& part : parts) {
        weights += part.onsetCount;
        meanTime += part.onsetCount * (part.from + part.to) / 2;
        meanLag += part.onsetCount * part.lag;
    }
    if (weights == 0)
        return {bpm, 0};
    meanTime /= weights;
    meanLag /= weights;
    double covariance = 0, variance = 0;
    for (const GridPart& part : parts) {
        const double time = (part.from + part.to) / 2 - meanTime;
        covariance += part.onsetCount * time * (part.lag - meanLag);
        variance += part.onsetCount * time * time;
    }
    const double slope = variance == 0 ? 0 : covariance / variance;
    SteadyTempo steady{bpm * (1 - slope), 0};
    for (const GridPart& part : parts)
        steady.stray = std::max(
            steady.stray, std::abs(part.lag - meanLag - slope * ((part.from + part.to) / 2 - meanTime)));
    return steady;
}

BeatGuess GuessBeat(std::span<const double> strength, std::span<const double> lowStrength,
                    double secondsPerBeat, double lag, double from, double to, int partCount) {
    const double bpm = 60 / secondsPerBeat;
    PulseStrengths all;
    std::vector<PulseStrengths> heard;
    for (int part = 0; part < partCount; ++part) {
        PulseStrengths strengths;
        const double partFrom = from + (to - from) * part / partCount;
        const double partTo = from + (to - from) * (part + 1) / partCount;
        for (auto beat = static_cast<long>(std::ceil((partFrom - lag) / secondsPerBeat));
             lag + (static_cast<double>(beat) + 0.5) * secondsPerBeat < partTo; ++beat) {
            const double time = lag + static_cast<double>(beat) * secondsPerBeat;
            strengths.beats[(beat % 2 + 2) % 2].push_back(
                LoudnessRise::StrengthNear(strength, time, strengthReach));
            strengths.halves.push_back(
                LoudnessRise::StrengthNear(strength, time + secondsPerBeat / 2, strengthReach));
            strengths.lowBeats.push_back(LoudnessRise::StrengthNear(lowStrength, time, strengthReach));
            strengths.lowHalves.push_back(
                LoudnessRise::StrengthNear(lowStrength, time + secondsPerBeat / 2, strengthReach));
        }
        if (std::ssize(strengths.lowBeats) >= leastBeatsInPart &&
            Median(strengths.lowBeats) >= leastDrumDecibels) {
            all.Add(strengths);
            heard.push_back(std::move(strengths));
        }
    }
    BeatGuess guess;
    if (heard.empty())
        return guess;
    guess.halfBeats = all.HalfBeats();
    guess.lowHalfBeats = all.LowHalfBeats();
    guess.weakerBeats = all.WeakerBeats();
    guess.pulse = PulseOf(guess, bpm);
    guess.partsHeard = static_cast<int>(heard.size());
    guess.partsAgreeing = static_cast<int>(std::ranges::count_if(heard, [&](const PulseStrengths& part) {
        return PulseOf({.halfBeats = part.HalfBeats(),
                        .lowHalfBeats = part.LowHalfBeats(),
                        .weakerBeats = part.WeakerBeats()},
                       bpm) == guess.pulse;
    }));
    return guess;
}

} // namespace Vornhalt
