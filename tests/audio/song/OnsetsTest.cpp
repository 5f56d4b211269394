#include "engine/audio/SoundReader.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Enum.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

#include <kiss_fftr.h>
#include <numbers>
#include <numeric>
#include <random>

namespace Vornhalt {
namespace {

/// Finds where a sound starts to be heard, from the rise of its spectrum alone: what a listener hears,
/// whatever the score meant.
class OnsetDetector {
public:
    static constexpr int frameSize = 1024;
    static constexpr int hop = 256;

    /// Seconds of every onset in the mono mix, in order.
    static std::vector<double> Find(std::span<const float> mono, int framesPerSecond) {
        const std::vector<double> flux = Flux(mono);
        const auto hops = [&](double seconds) {
            return static_cast<std::ptrdiff_t>(seconds * framesPerSecond / hop);
        };
        const double floor = floorShare * Mean(flux);
        std::vector<double> onsets;
        for (std::ptrdiff_t i = 0; i < std::ssize(flux); ++i)
            if (flux[i] == std::ranges::max(Around(flux, i, hops(pickSeconds))) &&
                flux[i] > Mean(Around(flux, i, hops(meanSeconds))) + floor)
                onsets.push_back((static_cast<double>(i) * hop + attackInFrame * frameSize) /
                                 framesPerSecond);
        return onsets;
    }

private:
    /// A peak is the largest within this many seconds on either side.
    static constexpr double pickSeconds = 0.025;
    /// It stands above the mean of this many seconds on either side, by this share of the song's mean.
    static constexpr double meanSeconds = 0.1;
    static constexpr double floorShare = 0.5;
    /// The rise is steepest while an attack has still to reach the middle of the window: this far into it.
    static constexpr double attackInFrame = 0.8;

    static double Mean(std::span<const double> values) {
        return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
    }

    /// The values within `reach` of index `i` on either side.
    static std::span<const double> Around(std::span<const double> values, std::ptrdiff_t i,
                                          std::ptrdiff_t reach) {
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - reach);
        return values.subspan(from, std::min(std::ssize(values), i + reach + 1) - from);
    }

    /// How much the log spectrum rises from one hop to the next, summed over the bins that rise.
    static std::vector<double> Flux(std::span<const float> mono) {
        std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan{
            kiss_fftr_alloc(frameSize, false, nullptr, nullptr), std::free};
        std::vector<float> window(frameSize), frame(frameSize);
        for (int i = 0; i < frameSize; ++i)
            window[i] = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / frameSize);
        std::vector<kiss_fft_cpx> bins(frameSize / 2 + 1);
        std::vector<float> last(bins.size()), level(bins.size());
        std::vector<double> flux;
        for (std::size_t start = 0; start + frameSize <= mono.size(); start += hop) {
            for (int i = 0; i < frameSize; ++i)
                frame[i] = mono[start + i] * window[i];
            kiss_fftr(plan.get(), frame.data(), bins.data());
            double rise = 0;
            for (std::size_t k = 0; k < bins.size(); ++k) {
                level[k] = std::log1p(100 * std::hypot(bins[k].r, bins[k].i));
                rise += std::max(0.f, level[k] - last[k]);
            }
            std::swap(level, last);
            flux.push_back(start == 0 ? 0 : rise);
        }
        return flux;
    }
};

struct MonoSound {
    std::vector<float> samples;
    int framesPerSecond = 0;

    double Seconds() const { return static_cast<double>(samples.size()) / framesPerSecond; }
};

MonoSound MonoOf(const std::filesystem::path& file) {
    const std::unique_ptr<Engine::SoundReader> reader = Engine::OpenSoundFile(file);
    const Engine::SoundFormat format = reader->Format();
    std::vector<float> interleaved(format.frameCount * format.channels);
    EXPECT_TRUE(reader->Read(0, interleaved)) << file;
    MonoSound sound{std::vector<float>(format.frameCount), format.framesPerSecond};
    for (std::size_t frame = 0; frame < sound.samples.size(); ++frame)
        for (int channel = 0; channel < format.channels; ++channel)
            sound.samples[frame] += interleaved[frame * format.channels + channel] / format.channels;
    return sound;
}

/// The share of the times that lie within `reach` seconds of an onset.
double ShareNear(std::span<const double> times, std::span<const double> onsets, double reach) {
    const auto isNear = [&](double time) {
        const auto next = std::ranges::lower_bound(onsets, time - reach);
        return next != onsets.end() && *next <= time + reach;
    };
    return static_cast<double>(std::ranges::count_if(times, isNear)) / std::max<std::size_t>(1, times.size());
}

/// Reach of the ear's "at once", and the least share of notes that must lie that near an onset.
constexpr double reachSeconds = 0.03;
constexpr double leastShare = 0.95;

TEST(OnsetDetector, FindsEveryClickOfAQuietBedWithinAFewMilliseconds) {
    constexpr int rate = 48000;
    std::vector<float> mono(rate * 4);
    std::mt19937 random(7);
    std::normal_distribution<float> hiss(0, 0.01f);
    for (float& sample : mono)
        sample = hiss(random);
    const std::vector<double> clicks{0.5, 0.75, 1.2, 2.0, 2.11, 3.3};
    for (const double click : clicks)
        for (int i = 0; i < rate / 20; ++i)
            mono[static_cast<int>(click * rate) + i] += 0.5f * std::sin(i * 0.07f) * std::exp(-i / 800.f);

    const std::vector<double> onsets = OnsetDetector::Find(mono, rate);
    EXPECT_EQ(onsets.size(), clicks.size());
    EXPECT_EQ(ShareNear(clicks, onsets, 0.004), 1) << fmt::format("{}", fmt::join(onsets, " "));
}

using ShippedChartsTest = Testing::EngineTest;

TEST_F(ShippedChartsTest, NotesLieWhereTheSongCanBeHeardToStartANote) {
    const std::vector<std::string> charts = Engine::Assets::Expand("songs/*/chart");
    ASSERT_FALSE(charts.empty());
    for (const std::string& path : charts) {
        const std::string folder = path.substr(0, path.rfind('/'));
        const MonoSound song = MonoOf(Engine::ContentFiles::Locate(folder + "/song.ogg"));
        const std::vector<double> onsets = OnsetDetector::Find(song.samples, song.framesPerSecond);
        // Any time at all lies that near an onset by this chance.
        std::vector<double> anyTimes(1000);
        std::mt19937 random(1);
        std::uniform_real_distribution<double> anyTime(3, song.Seconds() - 3);
        std::ranges::generate(anyTimes, [&] { return anyTime(random); });
        const double chance = ShareNear(anyTimes, onsets, reachSeconds);

        const auto chart = Engine::Assets::Load<ModesInTimeContainer>(path);
        for (const Difficulty difficulty :
             {Difficulty::Beginner, Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            std::vector<double> times;
            for (const Strum& note : chart->StrumPattern.Notes(difficulty))
                times.push_back(note.time);
            const double share = ShareNear(times, onsets, reachSeconds);
            const std::string chartName = fmt::format("{} {}", folder, Engine::EnumName(difficulty));
            EXPECT_GE(share, leastShare) << chartName;
            RecordProperty(chartName,
                           fmt::format("{} of {} notes near an onset ({:.1f} %; by chance {:.1f} %)",
                                       std::lround(share * times.size()), times.size(), 100 * share,
                                       100 * chance));
        }
        EXPECT_LT(chance, 0.6) << folder << ": onsets everywhere tell nothing";
    }
}

} // namespace
} // namespace Vornhalt
