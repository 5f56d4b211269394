#include "engine/audio/DeviceClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// The requests are averaged over spans this long, in seconds.
constexpr double binSeconds = 0.5;
/// Rates are measured once a third of their span has been seen.
constexpr std::size_t fewestBins = static_cast<std::size_t>(DeviceClock::rateSpanSeconds / binSeconds / 3);
/// A departure counts as measured once it is this many times its own uncertainty.
constexpr double certainty = 4;
/// While the clock settles, each request moves it this share of the way to where the request falls.
constexpr double settlingShare = 0.02;
/// Where the requests move by more than this from one bin to the next, in seconds, the device has taken more
/// sound ahead or less: its latency changed, not its rate, and the rate is measured afresh.
constexpr double stepSeconds = 0.0015;
/// Following a departure that changed by less than this, in parts per million, would only follow the noise.
constexpr double departureGrainPpm = 1;

} // namespace

DeviceClock::DeviceClock(double framesPerSecond, double startSeconds)
    : rate(framesPerSecond), start(startSeconds) {
    bins.reserve(static_cast<std::size_t>(rateSpanSeconds / binSeconds) + 1);
}

DeviceClock::Answer DeviceClock::Request(double now, std::int64_t frontier, int frameCount) {
    const double end = static_cast<double>(frontier + frameCount);
    if (!isAnchored) {
        // A device that first asks late starts where the clock already is.
        const std::int64_t skip = std::max<std::int64_t>(0, std::llround((now - start) * rate - end));
        isAnchored = true;
        nominal = {now, end + static_cast<double>(skip), rate};
        Publish(nominal);
        return {frontier + skip, false};
    }
    const double lag = clock.At(now) - end;
    if (lag < -longestLeadSeconds * rate) {
        Record(now, end, false);
        return {frontier, true};
    }
    std::int64_t skip = std::exchange(lostFrames, 0);
    if (lag > longestLagSeconds * rate)
        skip = std::llround(lag);
    if (!isSettled)
        Settle(now, skip == 0 ? lag : 0);
    else
        Record(now, end + static_cast<double>(skip), skip == 0);
    return {frontier + skip, false};
}

// The device's first request may come early or late, and a sound server asks for a few at once when it
// starts: in its first seconds the clock moves towards each request by a small share, and then keeps the
// nominal rate from where that left it.
void DeviceClock::Settle(double now, double lag) {
    if (now - nominal.seconds < settlingSeconds) {
        Publish({now, clock.At(now) - lag * settlingShare, rate});
        return;
    }
    isSettled = true;
    nominal = {now, clock.At(now), rate};
    binStart = now;
}

std::optional<double> DeviceClock::FrameAt(double now) const {
    const Line line = Read();
    if (line.framesPerSecond == 0)
        return std::nullopt;
    return line.At(now);
}

double DeviceClock::DeparturePpm() const {
    const Line line = Read();
    return line.framesPerSecond == 0 ? 0 : (line.framesPerSecond / rate - 1) * 1e6;
}

// A request that was given silence, or whose mix skipped ahead, says nothing of the device's pace; its bin is
// left out.
void DeviceClock::Record(double now, double endFrame, bool isSteady) {
    if (now - binStart >= binSeconds)
        CloseBin(now);
    isBinSteady = isBinSteady && isSteady;
    if (!isSteady)
        return;
    binSum += endFrame - nominal.At(now);
    ++binCount;
}

void DeviceClock::CloseBin(double now) {
    if (binCount > 0 && isBinSteady)
        Take({binStart + binSeconds / 2, binSum / binCount}, now);
    binStart = now;
    binSum = 0;
    binCount = 0;
    isBinSteady = true;
}

// Requests that fall well behind those before, for two bins running, tell that the device lost time (an
// underrun): what it plays from then on would be heard that much later, so the mix skips as much, and the
// sound is in step with the clock again. Requests that come well ahead tell that it took more sound ahead,
// which it plays no sooner. Either way the clock stays, and the device's rate is measured afresh.
void DeviceClock::Take(const Bin& bin, double now) {
    const double step = bins.empty() ? 0 : bin.offset - bins.back().offset;
    if (step < -stepSeconds * rate && !std::exchange(isFallingBehind, true))
        return;
    isFallingBehind = false;
    if (std::abs(step) > stepSeconds * rate)
        bins.clear();
    if (step < -stepSeconds * rate)
        lostFrames = std::llround(-step);
    if (bins.size() == bins.capacity())
        bins.erase(bins.begin());
    bins.push_back(bin);
    FollowRate(now);
}

// The clock goes on from where it is at the new rate, so that it never steps.
void DeviceClock::FollowRate(double now) {
    const std::optional<double> departure = MeasuredDeparture();
    if (!departure)
        return;
    const double followed = clock.framesPerSecond - rate;
    if (std::abs(*departure - followed) < departureGrainPpm * 1e-6 * rate)
        return;
    Publish({now, clock.At(now), rate + *departure});
}

// The offsets of the bins against the nominal line, fitted with a straight line by least squares: its slope
// is the departure, taken where it is several times its uncertainty and within what a crystal can be off.
std::optional<double> DeviceClock::MeasuredDeparture() const {
    if (bins.size() < fewestBins)
        return std::nullopt;
    double meanSeconds = 0;
    double meanOffset = 0;
    for (const Bin& bin : bins) {
        meanSeconds += bin.seconds;
        meanOffset += bin.offset;
    }
    const auto count = static_cast<double>(bins.size());
    meanSeconds /= count;
    meanOffset /= count;
    double spread = 0;
    double together = 0;
    for (const Bin& bin : bins) {
        spread += (bin.seconds - meanSeconds) * (bin.seconds - meanSeconds);
        together += (bin.seconds - meanSeconds) * (bin.offset - meanOffset);
    }
    const double slope = together / spread;
    double residuals = 0;
    for (const Bin& bin : bins) {
        const double residual = bin.offset - meanOffset - slope * (bin.seconds - meanSeconds);
        residuals += residual * residual;
    }
    const double uncertainty = std::sqrt(residuals / (count - 2) / spread);
    const double ppm = std::abs(slope) / rate * 1e6;
    if (std::abs(slope) < certainty * uncertainty || ppm < smallestDeparturePpm || ppm > largestDeparturePpm)
        return 0.0;
    return slope;
}

void DeviceClock::Publish(const Line& line) {
    clock = line;
    const std::uint32_t writing = version.load(std::memory_order_relaxed) + 1;
    version.store(writing, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    lineSeconds.store(line.seconds, std::memory_order_relaxed);
    lineFrame.store(line.frame, std::memory_order_relaxed);
    lineRate.store(line.framesPerSecond, std::memory_order_relaxed);
    version.store(writing + 1, std::memory_order_release);
}

DeviceClock::Line DeviceClock::Read() const {
    for (;;) {
        const std::uint32_t before = version.load(std::memory_order_acquire);
        const Line line{lineSeconds.load(std::memory_order_relaxed),
                        lineFrame.load(std::memory_order_relaxed), lineRate.load(std::memory_order_relaxed)};
        std::atomic_thread_fence(std::memory_order_acquire);
        if (before % 2 == 0 && before == version.load(std::memory_order_relaxed))
            return line;
    }
}

} // namespace Engine
