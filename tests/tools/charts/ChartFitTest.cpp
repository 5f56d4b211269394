/*
 * Checks how charts fit the sound of their songs: how many notes lie near an onset, and whether
 * the tempo is the music's. The shipped charts have to come out without faults, while charts built
 * here from onsets, other tempos or random times have to bring out the matching ones. The built
 * charts go through the added song, which plays First Light's sound, so that song's onsets and its
 * tempo of 124 serve as the known answer. A chart has to be written before its level is loaded.
 */
#include "tools/charts/ChartFit.h"

#include "audio/song/MusicDefinition.h"
#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "support/ShippedSongs.h"

#include <fmt/ranges.h>
#include <random>

namespace Vornhalt {
namespace {

using Tovrask::LevelDefinition;

constexpr Difficulty allDifficulties[] = {Difficulty::Beginner, Difficulty::Easy, Difficulty::Medium,
                                          Difficulty::Hard};

/// The game's charts, with a song of one's own beside them that they must not be judged by.
class ShippedChartsTest : public Testing::EngineTest {
public:
    ShippedChartsTest() { Testing::AddOwnSong(*this); }
};

TEST_F(ShippedChartsTest, NotesLieWhereTheSongCanBeHeardToStartANote) {
    for (const std::string_view song : Testing::shippedSongs) {
        const auto level = Engine::Assets::Load<LevelDefinition>(fmt::format("levels/{}", song));
        const SongFit fit = FitSong(*level, allDifficulties);
        EXPECT_THAT(fit.Faults(), testing::IsEmpty()) << song;
        for (const ChartFit& chart : fit.charts)
            RecordProperty(
                fmt::format("{} {}", song, Engine::EnumName(chart.difficulty)),
                fmt::format("{} of {} notes near an onset ({:.1f} %; by chance {:.1f} %), {:.1f} % on "
                            "a sixteenth",
                            chart.nearCount, chart.noteCount, 100 * chart.Share(), 100 * fit.chance,
                            100 * chart.GridShare()));
        EXPECT_LT(fit.chance, 0.6) << song << ": onsets everywhere tell nothing";
        EXPECT_EQ(fit.beat.pulse, BeatGuess::Pulse::Beat) << song;
    }
}

using ChartFitTest = Testing::EngineTest;

/// The middle of the widest gap between two onsets from `from` to `to` seconds.
double FarthestFromAnOnset(std::span<const double> onsets, double from, double to) {
    // Both onsets of a gap have to lie in the range, and without such a gap the result is 0.
    // Onsets at 15, 16 and 18 give 17, the middle of the 2 s gap.
    double widest = 0, middle = 0;
    for (std::size_t i = 1; i < onsets.size(); ++i)
        if (onsets[i - 1] >= from && onsets[i] <= to && onsets[i] - onsets[i - 1] > widest)
            std::tie(widest, middle) = std::pair(onsets[i] - onsets[i - 1], (onsets[i - 1] + onsets[i]) / 2);
    return middle;
}

TEST_F(ChartFitTest, CountsTheNotesWithinThirtyMillisecondsOfAnOnsetOfTheLevelsSound) {
    const std::vector<double> onsets =
        FitSong(*Engine::Assets::Load<LevelDefinition>("levels/first-light"), {}).onsets;
    const auto firstAfter = [&](double time) { return *std::ranges::lower_bound(onsets, time); };
    const double offTheSound = FarthestFromAnOnset(onsets, 15, 50);
    // The gap has to be about 0.1 s wide or more, which puts its middle well beyond the 30 ms that
    // count as near.
    ASSERT_TRUE(
        std::ranges::none_of(onsets, [&](double onset) { return std::abs(onset - offTheSound) < 0.05; }));
    // On an onset, 29 ms after one, and far from all: two of the three are near.
    std::array easyTimes{firstAfter(6), firstAfter(10) + 0.029, offTheSound};
    Testing::AddOwnSong(*this, easyTimes);

    const SongFit fit = FitSong(*Engine::Assets::Load<LevelDefinition>("levels/zz-own"),
                                std::array{Difficulty::Easy, Difficulty::Hard});
    EXPECT_EQ(fit.onsets, onsets);
    ASSERT_EQ(fit.charts.size(), 2);
    EXPECT_EQ(fit.charts[0].difficulty, Difficulty::Easy);
    EXPECT_EQ(fit.charts[0].noteCount, 3);
    EXPECT_EQ(fit.charts[0].nearCount, 2);
    // The added chart's Hard part is empty, and the share of no notes is 0 rather than a division
    // by zero.
    EXPECT_EQ(fit.charts[1].noteCount, 0);
    EXPECT_EQ(fit.charts[1].Share(), 0);
}

/// The times of First Light's Easy chart before 120 s.
std::vector<double> FirstLightEasyTimes() {
    const auto level = Engine::Assets::Load<LevelDefinition>("levels/first-light");
    std::vector<double> times;
    for (const Strum& note : level->ModesForMobile()->StrumPattern.Notes(Difficulty::Easy))
        if (note.time < 120)
            times.push_back(note.time);
    return times;
}

/// The faults of the fit of a chart of taps at those times to First Light's sound, at that tempo.
std::vector<std::string> FaultsOf(const Testing::EngineTest& test, std::span<const double> times, float bpm) {
    Testing::AddOwnSong(test, times);
    const auto level = Engine::Assets::Load<LevelDefinition>("levels/zz-own");
    // The file holds the default 97; the tempo to test replaces it on the loaded asset, before the
    // fit reads it.
    level->MusicDefinition->manualBpm = bpm;
    return FitSong(*level, std::array{Difficulty::Easy}).Faults();
}

void ExpectFaults(std::span<const std::string> said, std::span<const std::string_view> faults) {
    EXPECT_EQ(said.size(), faults.size()) << fmt::format("{}", fmt::join(said, "\n"));
    // A wrong count is reported above without ending the test, so the loop stops at the shorter
    // list.
    for (std::size_t i = 0; i < std::min(said.size(), faults.size()); ++i)
        EXPECT_THAT(said[i], testing::HasSubstr(faults[i]));
}

TEST_F(ChartFitTest, SaysWhenTheTempoIsNotTheMusics) {
    const struct {
        float bpm;
        std::vector<std::string_view> faults;
    } cases[] = {
        {124, {}},
        // Not the music's at all, and the notes then off its sixteenths.
        {97, {"keep to no sixteenth of 97.00", "of a sixteenth of 97.00"}},
        // Off by 0.03 beats a minute: 27 ms of drift over the 112 s of the chart.
        {124.03f, {"the music keeps 124.000 beats a minute, not 124.030"}},
    };
    const std::vector<double> times = FirstLightEasyTimes();
    for (const auto& [bpm, faults] : cases) {
        SCOPED_TRACE(bpm);
        ExpectFaults(FaultsOf(*this, times, bpm), faults);
    }
}

TEST_F(ChartFitTest, SaysWhenTheNotesAreNotOnTheSound) {
    // A note in each second, anywhere in its first half.
    std::vector<double> anywhere;
    // The fixed seed repeats the same 112 notes from run to run. A sixteenth at 124 lasts 0.121 s,
    // so half a second spans about four of them and the notes fall anywhere between.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> anyTime(0, 0.5);
    for (int second = 6; second < 118; ++second)
        anywhere.push_back(second + anyTime(random));
    // The tempo is right here, so both faults are about the notes and none about the beat.
    ExpectFaults(FaultsOf(*this, anywhere, 124),
                 std::array<std::string_view, 2>{
                     "of the notes lie within 30 ms of the start of a sound, where notes put anywhere",
                     "of a sixteenth of 124.00"});
}

TEST_F(ChartFitTest, NamesALevelWithoutASound) {
    Testing::AddOwnSong(*this);
    const auto level = Engine::Assets::Load<LevelDefinition>("levels/zz-own");
    // The sound is reached through the music definition, so a level without one has to throw,
    // naming itself.
    level->MusicDefinition = nullptr;
    EXPECT_THAT([&] { FitSong(*level, allDifficulties); },
                testing::ThrowsMessage<std::runtime_error>("The level zz-own has no sound to play"));
}

} // namespace
} // namespace Vornhalt
