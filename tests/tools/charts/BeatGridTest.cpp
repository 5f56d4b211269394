#include "tools/charts/BeatGrid.h"

#include "tools/charts/LoudnessRise.h"

#include <gtest/gtest.h>
#include <random>

namespace Vornhalt {
namespace {

/// An onset on each sixteenth of that tempo for that long, a few milliseconds off at random.
std::vector<double> SixteenthsAt(double bpm, double seconds) {
    std::mt19937 random(5);
    std::normal_distribution<double> off(0, 0.003);
    std::vector<double> onsets;
    for (double time = 0; time < seconds; time = static_cast<double>(onsets.size()) * 15 / bpm)
        onsets.push_back(time + off(random));
    return onsets;
}

TEST(BeatGrid, ShowsHowFarATempoIsFromTheMusicsPartByPart) {
    const std::vector<double> onsets = SixteenthsAt(119.99, 324);
    const struct {
        double bpm;
        double leastKeep, mostKeep;
        double drift; ///< Seconds from the first part's lag to the last's.
    } cases[] = {
        {119.99, 0.9, 1, 0},
        // The music lags 27 ms more over the song, 4/5 of that from the middle of the first fifth to the
        // last.
        {120, 0.9, 1, 0.0216},
        {97, 0, 0.15, 0},
        {133, 0, 0.15, 0},
    };
    for (const auto& [bpm, leastKeep, mostKeep, drift] : cases) {
        const std::vector<GridPart> parts = FitGrid(onsets, 60 / bpm, 6, 318, 5);
        ASSERT_EQ(parts.size(), 5);
        for (const GridPart& part : parts) {
            EXPECT_GE(part.keep, leastKeep) << bpm << " from " << part.from;
            EXPECT_LE(part.keep, mostKeep) << bpm << " from " << part.from;
        }
        if (leastKeep > 0) {
            EXPECT_NEAR(parts.back().lag - parts.front().lag, drift, 0.002) << bpm;
            EXPECT_NEAR(TempoWithoutDrift(parts, bpm).bpm, 119.99, 0.002) << bpm;
            EXPECT_LT(TempoWithoutDrift(parts, bpm).stray, 0.002) << bpm;
        }
    }
}

TEST(BeatGrid, HearsTheSwingOfTheSecondAndFourthSixteenths) {
    std::vector<double> onsets = SixteenthsAt(96, 60);
    EXPECT_NEAR(Swing(onsets, 60.0 / 96, 0, 60), 0, 0.002);
    for (std::size_t i = 1; i < onsets.size(); i += 2)
        onsets[i] += 0.031;
    EXPECT_NEAR(Swing(onsets, 60.0 / 96, 0, 60), 0.031, 0.002);
    // Every sixteenth keeps its place: the music keeps the beat.
    for (const GridPart& part : FitGrid(onsets, 60.0 / 96, 0, 60, 3))
        EXPECT_GT(part.keep, 0.9);
}

/// A strength that rises by that many decibels on each sixteenth of 190 beats a minute, by their place in
/// the beat: a rock beat's kick and snare on the beats, the guitar on the eighths.
std::vector<double> StrengthOfARockBeat(std::array<double, 4> onSixteenths, double seconds) {
    std::vector<double> strength(static_cast<std::size_t>(seconds / LoudnessRise::hopSeconds));
    for (int sixteenth = 0; sixteenth * 15.0 / 190 < seconds - 0.1; ++sixteenth)
        strength[static_cast<std::size_t>(sixteenth * 15.0 / 190 / LoudnessRise::hopSeconds)] =
            onSixteenths[sixteenth % 4];
    return strength;
}

TEST(BeatGrid, TellsWhetherATempoIsTheBeatOrHalfOrTwiceIt) {
    using Pulse = BeatGuess::Pulse;
    // The whole sound and its lows alike: beats at 20 dB, eighths between at 10.
    const std::vector<double> strength = StrengthOfARockBeat({20, 0, 10, 0}, 60);
    const struct {
        double bpm;
        Pulse pulse;
    } cases[] = {{190, Pulse::Beat}, {380, Pulse::TwiceTheBeat}};
    for (const auto& [bpm, pulse] : cases) {
        const BeatGuess guess = GuessBeat(strength, strength, 60 / bpm, 0, 5, 55, 5);
        EXPECT_EQ(guess.pulse, pulse) << bpm;
        EXPECT_EQ(guess.partsAgreeing, 5) << bpm;
    }
    // At 95, the half beats are the other beats of 190, as strong as these.
    const std::vector<double> even = StrengthOfARockBeat({20, 0, 10, 0}, 60);
    const BeatGuess half = GuessBeat(even, even, 60.0 / 95, 0, 5, 55, 5);
    EXPECT_EQ(half.pulse, Pulse::HalfTheBeat);
    EXPECT_NEAR(half.halfBeats, 1, 0.01);
    // No drum or bass on the beats: nothing to tell by.
    EXPECT_EQ(GuessBeat(strength, std::vector<double>(strength.size()), 60.0 / 190, 0, 5, 55, 5).partsHeard,
              0);
}

} // namespace
} // namespace Vornhalt
