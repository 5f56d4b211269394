#include "tools/charts/ChartFit.h"

#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "flow/session/LevelDefinition.h"
#include "support/ShippedSongs.h"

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
        for (const ChartFit& chart : fit.charts) {
            const std::string chartName = fmt::format("{} {}", song, Engine::EnumName(chart.difficulty));
            EXPECT_GE(chart.Share(), ChartFit::leastShare) << chartName;
            RecordProperty(chartName,
                           fmt::format("{} of {} notes near an onset ({:.1f} %; by chance {:.1f} %)",
                                       chart.nearCount, chart.noteCount, 100 * chart.Share(),
                                       100 * fit.chance));
        }
        EXPECT_LT(fit.chance, 0.6) << song << ": onsets everywhere tell nothing";
    }
}

using ChartFitTest = Testing::EngineTest;

/// The middle of the widest gap between two onsets from `from` to `to` seconds.
double FarthestFromAnOnset(std::span<const double> onsets, double from, double to) {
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
    ASSERT_TRUE(
        std::ranges::none_of(onsets, [&](double onset) { return std::abs(onset - offTheSound) < 0.05; }));
    std::array easyTimes{firstAfter(6), firstAfter(10) + 0.029, offTheSound};
    Testing::AddOwnSong(*this, easyTimes);

    const SongFit fit = FitSong(*Engine::Assets::Load<LevelDefinition>("levels/zz-own"),
                                std::array{Difficulty::Easy, Difficulty::Hard});
    EXPECT_EQ(fit.onsets, onsets);
    ASSERT_EQ(fit.charts.size(), 2);
    EXPECT_EQ(fit.charts[0].difficulty, Difficulty::Easy);
    EXPECT_EQ(fit.charts[0].noteCount, 3);
    EXPECT_EQ(fit.charts[0].nearCount, 2);
    EXPECT_EQ(fit.charts[1].noteCount, 0);
    EXPECT_EQ(fit.charts[1].Share(), 0);
}

TEST_F(ChartFitTest, NamesALevelWithoutASound) {
    Testing::AddOwnSong(*this);
    const auto level = Engine::Assets::Load<LevelDefinition>("levels/zz-own");
    level->MusicDefinition = nullptr;
    EXPECT_THAT([&] { FitSong(*level, allDifficulties); },
                testing::ThrowsMessage<std::runtime_error>("The level zz-own has no sound to play"));
}

} // namespace
} // namespace Vornhalt
