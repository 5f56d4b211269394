#pragma once

#include <functional>
#include <span>

namespace Engine {

/// One sample of each channel, from -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// Where a host's sound goes.
class SoundDevice {
public:
    static constexpr int framesPerSecond = 48000;
    using Fill = std::function<void(std::span<StereoFrame>)>;

    virtual ~SoundDevice() = default;

    /// True when the device calls `fill` from now on, on its own thread, whenever it needs more. Otherwise
    /// the engine mixes in step with the clock and hands the result to `Write`.
    virtual bool Open(Fill fill) = 0;
    /// Returns when `fill` will not run again.
    virtual void Close() = 0;
    virtual void Write(std::span<const StereoFrame>) {}
    /// When `fill` is asked for frames, how far the frame that leaves the device then lies behind the end of
    /// those: what the device holds, as far as it knows. The engine counts a sound as heard that much after
    /// it is mixed. Beyond it lies the latency of the sound server and the hardware, which only the player
    /// can measure.
    virtual int QueuedFrames() const { return 0; }
};

} // namespace Engine
