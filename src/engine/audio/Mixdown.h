#pragma once

#include "engine/audio/Playhead.h"
#include "engine/host/SoundDevice.h"

#include <array>
#include <atomic>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {

class SoundSamples;

/// How a voice is to sound from an output frame on.
struct VoiceCommand {
    std::uint64_t voice = 0;
    std::int64_t outputFrame = 0;
    /// Null ends the voice. The sender keeps a share too, so that the mixing thread never frees them.
    std::shared_ptr<SoundSamples> samples;
    Playhead playhead;
    glm::vec2 gain{0}; ///< Left and right.
};

/// Adds the voices up into the output. `Render` runs on the mixing thread and neither allocates nor locks;
/// the other members are for the game's thread.
class Mixdown {
public:
    /// Further voices keep time but are not heard.
    static constexpr int mostVoices = 128;
    /// Gains change, and voices are cut in and out, over this many frames, so that nothing clicks.
    static constexpr int rampFrames = 128;
    static constexpr float ceiling = 0.98f;

    /// With `decodesOnDemand` it waits for samples after all: for mixing on the game's thread.
    bool decodesOnDemand = false;

    Mixdown();

    /// Commands come in the order of their frames. False, leaving it untouched, when too many are waiting.
    bool TrySend(VoiceCommand& command);
    /// The frame up to which the output is settled, or being so.
    std::int64_t Frontier() const { return frontier; }
    /// The output that ends at that frame, or as near to it as has been mixed.
    void ReadOutput(std::span<StereoFrame> frames, std::int64_t endFrame) const;

    /// Mixes the output that starts at that frame, which is at or after the frontier.
    void Render(std::span<StereoFrame> output, std::int64_t firstFrame);

private:
    static constexpr std::size_t queueSize = 2048;
    /// More than the longest catch-up.
    static constexpr std::size_t historySize = 16384;

    struct Voice {
        VoiceCommand command;
        glm::vec2 gain{0};
        int rampLeft = 0;
        bool isEnding = false;
        bool isOver = false;

        void AddTo(std::span<StereoFrame> output, std::int64_t firstFrame);
        std::size_t AddUnresampled(std::span<StereoFrame> output, std::int64_t clipFrame);
    };

    std::int64_t ObeyCommandsUpTo(std::int64_t frame);
    void Obey(VoiceCommand command);
    void AddVoices(std::span<StereoFrame> output, std::int64_t firstFrame);
    void Limit(std::span<StereoFrame> output);
    /// The output up to `end`, of a history mixed up to `mixedEnd`.
    void ReadHistory(std::span<StereoFrame> frames, std::int64_t end, std::int64_t mixedEnd) const;

    std::vector<VoiceCommand> queue{queueSize};
    std::atomic<std::size_t> sentCount = 0;
    std::atomic<std::size_t> obeyedCount = 0;

    std::vector<Voice> voices;
    float limiterGain = 1;

    std::atomic<std::int64_t> frontier = 0;
    std::atomic<std::int64_t> historyEnd = 0;
    std::vector<std::atomic<StereoFrame>> history{historySize};

    /// The output read last, as much as a read may take from it: every signal of the spectrum reads the end
    /// of the same frames in an update. A frame once mixed does not change, so the same end read from a mix
    /// that has gone no further gives the same output.
    struct Reading {
        std::int64_t end = 0;
        std::int64_t mixedEnd = -1;

        bool operator==(const Reading&) const = default;
    };
    mutable Reading lastReading;
    /// The frames up to its end.
    mutable std::array<StereoFrame, 1024> lastRead;
};

} // namespace Engine
