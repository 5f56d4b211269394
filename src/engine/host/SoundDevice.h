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
};

} // namespace Engine
