#include "tools/charts/OnsetDetector.h"

#include "tools/charts/MonoSound.h"

#include <kiss_fftr.h>
#include <numbers>
#include <numeric>

namespace Vornhalt::OnsetDetector {
namespace {

/// The spectrum is read over a window of about this many seconds, whatever the sound's rate, four times a
/// window; and only up to this many hertz, which a sound of 22,050 frames a second still holds.
constexpr double windowSeconds = 1024 / 48000.0;
constexpr int hopsInWindow = 4;
constexpr double highestHertz = 11025;
/// A peak is the largest within this many seconds on either side.
constexpr double pickSeconds = 0.025;
/// It stands above the mean of this many seconds on either side, by this share of the sound's mean.
constexpr double meanSeconds = 0.1;
constexpr double floorShare = 0.5;
/// The rise is steepest while an attack has still to reach the middle of the window: this far into it.
constexpr double attackInFrame = 0.8;

double Mean(std::span<const double> values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// The values within `reach` of index `i` on either side.
std::span<const double> Around(std::span<const double> values, std::ptrdiff_t i, std::ptrdiff_t reach) {
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - reach);
    return values.subspan(from, std::min(std::ssize(values), i + reach + 1) - from);
}

/// The window in frames of the sound: `windowSeconds`, in whole hops.
int WindowFrames(int framesPerSecond) {
    return hopsInWindow *
           std::max(1, static_cast<int>(std::lround(windowSeconds * framesPerSecond / hopsInWindow)));
}

/// How much the log spectrum rises from one hop to the next, summed over the bins that rise.
std::vector<double> Flux(std::span<const float> mono, int framesPerSecond) {
    const int frameSize = WindowFrames(framesPerSecond);
    const int hop = frameSize / hopsInWindow;
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan{
        kiss_fftr_alloc(frameSize, false, nullptr, nullptr), std::free};
    std::vector<float> window(frameSize), frame(frameSize);
    for (int i = 0; i < frameSize; ++i)
        window[i] = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / frameSize);
    std::vector<kiss_fft_cpx> bins(frameSize / 2 + 1);
    const std::size_t binsHeard =
        std::min(bins.size(), static_cast<std::size_t>(highestHertz * frameSize / framesPerSecond) + 1);
    // The same sound gives the same levels in any size of window.
    const float scale = 100.f * 1024 / static_cast<float>(frameSize);
    std::vector<float> last(bins.size()), level(bins.size());
    std::vector<double> flux;
    for (std::size_t start = 0; start + frameSize <= mono.size(); start += hop) {
        for (int i = 0; i < frameSize; ++i)
            frame[i] = mono[start + i] * window[i];
        kiss_fftr(plan.get(), frame.data(), bins.data());
        double rise = 0;
        for (std::size_t k = 0; k < binsHeard; ++k) {
            level[k] = std::log1p(scale * std::hypot(bins[k].r, bins[k].i));
            rise += std::max(0.f, level[k] - last[k]);
        }
        std::swap(level, last);
        flux.push_back(start == 0 ? 0 : rise);
    }
    return flux;
}

} // namespace

std::vector<double> Find(std::span<const float> mono, int framesPerSecond) {
    const std::vector<double> flux = Flux(mono, framesPerSecond);
    const int frameSize = WindowFrames(framesPerSecond);
    const int hop = frameSize / hopsInWindow;
    std::vector<double> onsets;
    if (flux.empty())
        return onsets;
    const auto hops = [&](double seconds) {
        return static_cast<std::ptrdiff_t>(seconds * framesPerSecond / hop);
    };
    const double floor = floorShare * Mean(flux);
    for (std::ptrdiff_t i = 0; i < std::ssize(flux); ++i)
        if (flux[i] == std::ranges::max(Around(flux, i, hops(pickSeconds))) &&
            flux[i] > Mean(Around(flux, i, hops(meanSeconds))) + floor)
            onsets.push_back((static_cast<double>(i) * hop + attackInFrame * frameSize) / framesPerSecond);
    return onsets;
}

std::vector<double> Find(Engine::SoundReader& sound) {
    const std::optional<MonoSound> mono = ReadMono(sound);
    return mono ? Find(mono->frames, mono->framesPerSecond) : std::vector<double>{};
}

double ShareNear(std::span<const double> times, std::span<const double> onsets, double reach) {
    const auto isNear = [&](double time) {
        const auto next = std::ranges::lower_bound(onsets, time - reach);
        return next != onsets.end() && *next <= time + reach;
    };
    return static_cast<double>(std::ranges::count_if(times, isNear)) / std::max<std::size_t>(1, times.size());
}

} // namespace Vornhalt::OnsetDetector
