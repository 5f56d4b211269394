#pragma once

#include "engine/host/SoundDevice.h"

#include <vector>

namespace Engine {

/// The headless host's sound device: it takes what is mixed in step with the clock.
class HeadlessSound final : public SoundDevice {
public:
    /// A device that plays on its own asks for this many frames each time, as soon as the last are heard.
    static constexpr int bufferFrames = 512;

    bool Open(Fill mixerFill) override {
        fill = std::move(mixerFill);
        return isPulledByHand || playsOnItsOwn;
    }
    void Close() override { fill = {}; }
    void Write(std::span<const StereoFrame> frames) override {
        if (isRecording)
            recording.insert(recording.end(), frames.begin(), frames.end());
    }

    /// Asks for more, as a real device's thread would.
    void Pull(int frameCount) {
        std::vector<StereoFrame> frames(frameCount);
        fill(frames);
        Write(frames);
    }

    bool isRecording = false;
    std::vector<StereoFrame> recording;
    /// Set before the runtime starts, to have sound mixed only by `Pull`.
    bool isPulledByHand = false;
    /// Set before the runtime starts, to have the host pull the sound by its clock, as a real device does on
    /// its own thread whatever the game is doing: also through a long frame.
    bool playsOnItsOwn = false;
    bool IsOpen() const { return static_cast<bool>(fill); }
    /// Playing on its own, it asks for the next buffer as the last is heard. Pulled by hand or written to, it
    /// counts what it takes as heard.
    int QueuedFrames() const override { return playsOnItsOwn ? bufferFrames : 0; }

private:
    Fill fill;
};

} // namespace Engine
