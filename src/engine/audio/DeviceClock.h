#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// Where a sound device is in its output at any moment of the host's clock, from when it asks for sound.
///
/// A device's requests are a poor clock: they come unevenly, a sound server that takes more of the sound
/// ahead asks early without playing any faster, and drivers that play into nothing sleep whole milliseconds
/// and ask fast. So the clock runs on the host's clock at the device's nominal rate, from where the device's
/// requests settle in their first seconds. It follows a different rate only where the device's requests keep
/// to one over a long span and it departs from the nominal rate measurably, as a sound card's crystal does,
/// by tens of parts per million. A device that loses time (an underrun) takes the clock back with it, and one
/// that falls far behind (a stall) has the mix skip ahead to the clock; one that asks far ahead of it is
/// given silence until the clock catches up.
class DeviceClock {
public:
    /// What the device is given for a request.
    struct Answer {
        std::int64_t firstFrame = 0; ///< Where the mix starts; it is at or after the frontier.
        bool isSilent = false;       ///< The device is ahead of the clock: it gets silence, the mix stays.
    };

    /// Requests later than this behind the clock, in seconds, have the mix skip ahead.
    static constexpr double longestLagSeconds = 0.1;
    /// Requests further than this ahead of the clock, in seconds, are given silence.
    static constexpr double longestLeadSeconds = 0.1;
    /// The device's requests in this first span, in seconds, tell where the clock stands.
    static constexpr double settlingSeconds = 2;
    /// The span over which the device's rate is measured, in seconds.
    static constexpr double rateSpanSeconds = 60;
    /// A rate that departs less than this from the nominal one, in parts per million, is not followed.
    static constexpr double smallestDeparturePpm = 10;
    /// Nor one that departs more: no crystal is that far off, so the device does not keep time at all.
    static constexpr double largestDeparturePpm = 5000;

    /// The clock is at frame 0 at `startSeconds` of the host's clock until the device first asks.
    DeviceClock(double framesPerSecond, double startSeconds);

    /// On the device's thread: it asks at `now` for `frameCount` frames, which the mix would start at
    /// `frontier`.
    Answer Request(double now, std::int64_t frontier, int frameCount);
    /// On any thread: the frame of output that the device asks for at `now`; none until it first asks.
    std::optional<double> FrameAt(double now) const;
    /// How much faster the clock runs than the nominal rate, in parts per million.
    double DeparturePpm() const;

private:
    /// The clock: a straight line over the host's clock.
    struct Line {
        double seconds = 0;
        double frame = 0;
        double framesPerSecond = 0;

        double At(double now) const { return frame + (now - seconds) * framesPerSecond; }
    };
    /// The mean of where the requests fell in a short span, against the nominal line.
    struct Bin {
        double seconds = 0;
        double offset = 0;
    };

    void Settle(double now, double lag);
    void Record(double now, double endFrame, bool isSteady);
    void CloseBin(double now);
    void Take(const Bin& bin, double now);
    void FollowRate(double now);
    /// How much faster than the nominal rate the device asks, in frames a second, where that is measurable
    /// over the bins; none while there are too few.
    std::optional<double> MeasuredDeparture() const;
    void Publish(const Line& line);
    Line Read() const;

    const double rate;
    const double start;

    // Written by the device's thread, read by any: a sequence lock over the line.
    std::atomic<std::uint32_t> version = 0;
    std::atomic<double> lineSeconds = 0;
    std::atomic<double> lineFrame = 0;
    std::atomic<double> lineRate = 0;

    // The device's thread's own.
    bool isAnchored = false;
    bool isSettled = false;
    /// The first request's end at the nominal rate, and once settled the clock's line then: what the bins are
    /// measured against.
    Line nominal;
    /// The clock as the device's thread last published it.
    Line clock;
    double binStart = 0;
    double binSum = 0;
    int binCount = 0;
    bool isBinSteady = true;
    /// The last bin fell well behind those before it.
    bool isFallingBehind = false;
    /// What the device lost, which the mix is to skip.
    std::int64_t lostFrames = 0;
    /// The latest span of the device's requests, oldest first.
    std::vector<Bin> bins;
};

} // namespace Engine
