/*
 * Turns timed voice commands into stereo output, keeping what it has mixed for reading back.
 * Commands pass from the sender to `Render` through a ring that two growing counters guard.
 * `Render` splits its output wherever a command falls due, adds the voices for each piece, limits
 * the whole and copies it into a second ring, from which `ReadOutput` takes frames. Both rings
 * rely on order: contents are written first, and the counter or end frame that announces them
 * afterwards.
 */
#include "engine/audio/Mixdown.h"

#include "engine/audio/SoundSamples.h"

#include <limits>

namespace Engine {
namespace {

// The history is written while another thread may read it; atomics that took a lock could hold up
// the mixing thread.
static_assert(std::atomic<StereoFrame>::is_always_lock_free);

/// How much the limiter's gain grows back in a frame: from a half in a quarter of a second.
constexpr float limiterRecovery = 2.0f / SoundDevice::framesPerSecond;
/// How many frames the interpolation reads to either side.
constexpr int interpolationReach = 2;

glm::vec2 FrameOf(const SoundSamples& samples, std::int64_t frame, bool loops) {
    const SoundFormat& format = samples.Format();
    // The interpolation reaches past both ends of a clip. In a loop of 1000 frames, -1 becomes 999
    // and 1001 becomes 1; otherwise the edge frame repeats.
    if (frame < 0 || frame >= format.frameCount)
        frame = loops ? (frame + format.frameCount) % format.frameCount
                      : std::clamp<std::int64_t>(frame, 0, format.frameCount - 1);
    const std::int16_t* at = samples.At(frame);
    // With one channel both indices are 0, so the sample goes to both sides.
    return at ? glm::vec2(at[0], at[format.channels - 1]) : glm::vec2(0);
}

/// A Catmull-Rom spline through the four nearest frames.
glm::vec2 Interpolate(const SoundSamples& samples, double position, bool loops) {
    const auto frame = static_cast<std::int64_t>(position);
    const auto t = static_cast<float>(position - frame);
    const glm::vec2 a = FrameOf(samples, frame - 1, loops), b = FrameOf(samples, frame, loops);
    const glm::vec2 c = FrameOf(samples, frame + 1, loops), d = FrameOf(samples, frame + 2, loops);
    // Gives `b` at t = 0 and `c` at t = 1, so neighbouring spans join without a jump.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// Adds the samples, of one or two channels, to the output.
template <int channels>
void AddScaled(std::span<StereoFrame> output, const std::int16_t* samples, glm::vec2 scale) {
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i].left += samples[i * channels] * scale.x;
        output[i].right += samples[i * channels + channels - 1] * scale.y;
    }
}

} // namespace

Mixdown::Mixdown() {
    // `Obey` never goes beyond this number, so its `push_back` never allocates while mixing.
    voices.reserve(mostVoices);
}

bool Mixdown::TrySend(VoiceCommand& command) {
    // The counters are never wrapped to the ring's size: their difference is the number waiting,
    // and only the index takes the remainder.
    if (sentCount - obeyedCount == queueSize)
        return false;
    queue[sentCount % queueSize] = std::move(command);
    // Counted only once the slot is filled, or the mixing thread could take a half-written
    // command.
    ++sentCount;
    return true;
}

void Mixdown::ReadOutput(std::span<StereoFrame> frames, std::int64_t endFrame) const {
    const std::int64_t mixedEnd = historyEnd;
    if (frames.size() > lastRead.size())
        return ReadHistory(frames, std::min(endFrame, mixedEnd), mixedEnd);
    const Reading reading{std::min(endFrame, mixedEnd), mixedEnd};
    if (reading != lastReading) {
        // Filled whole, whatever length was asked, so that any shorter read with the same end is
        // its tail: 256 frames are the last 256 of the 1024.
        ReadHistory(lastRead, reading.end, mixedEnd);
        lastReading = reading;
    }
    std::copy(lastRead.end() - std::ssize(frames), lastRead.end(), frames.begin());
}

void Mixdown::ReadHistory(std::span<StereoFrame> frames, std::int64_t end, std::int64_t mixedEnd) const {
    const std::int64_t oldest = std::max<std::int64_t>(0, mixedEnd - historySize);
    // This can lie before the oldest frame kept, or below zero. With 20000 frames mixed, the
    // oldest is 3616; 1024 frames ending at 4000 start at 2976, so the first 640 are silent.
    const std::int64_t first = end - std::ssize(frames);
    // What is older than the history is silence; the rest is read in at most two runs, one on each side of
    // the ring's end.
    const auto silent =
        static_cast<std::size_t>(std::clamp<std::int64_t>(oldest - first, 0, std::ssize(frames)));
    std::fill_n(frames.begin(), silent, StereoFrame{});
    for (std::size_t read = silent; read < frames.size();) {
        const std::size_t start = (first + read) % historySize;
        const std::size_t run = std::min(frames.size() - read, historySize - start);
        for (std::size_t i = 0; i < run; ++i)
            frames[read + i] = history[start + i].load(std::memory_order_relaxed);
        read += run;
    }
}

void Mixdown::Render(std::span<StereoFrame> output, std::int64_t firstFrame) {
    const std::int64_t end = firstFrame + std::ssize(output);
    frontier = end;
    std::ranges::fill(output, StereoFrame{});
    for (std::int64_t frame = firstFrame; frame < end;) {
        // A command at frame 1100 splits a render of 1000 to 1512 into 100 frames and 412. One
        // that is already late is obeyed at the start.
        const std::int64_t next = std::min(end, ObeyCommandsUpTo(frame));
        AddVoices(output.subspan(frame - firstFrame, next - frame), frame);
        frame = next;
    }
    Limit(output);
    for (std::size_t i = 0; i < output.size(); ++i)
        history[(firstFrame + i) % historySize].store(output[i], std::memory_order_relaxed);
    // Stored after the frames, so that a reader who sees this end also sees the frames before it.
    historyEnd = end;
}

/// Gives the frame of the next command.
std::int64_t Mixdown::ObeyCommandsUpTo(std::int64_t frame) {
    for (; obeyedCount != sentCount; ++obeyedCount) {
        VoiceCommand& command = queue[obeyedCount % queueSize];
        // The first command not yet due stops the search, which is why they must be sent in order
        // of their frames.
        if (command.outputFrame > frame)
            return command.outputFrame;
        Obey(std::move(command));
    }
    return std::numeric_limits<std::int64_t>::max();
}

void Mixdown::Obey(VoiceCommand command) {
    const auto known =
        std::ranges::find(voices, command.voice, [](const Voice& voice) { return voice.command.voice; });
    if (known == voices.end()) {
        if (!command.samples || voices.size() == mostVoices)
            return;
        // The start of a clip keeps its attack.
        const bool cutsIn = command.playhead.clipFrame > 0;
        const glm::vec2 gain = cutsIn ? glm::vec2(0) : command.gain;
        voices.push_back({std::move(command), gain, cutsIn ? rampFrames : 0});
        return;
    }
    // The ramp starts from whatever gain the voice has reached, even in the middle of an earlier
    // one.
    known->rampLeft = rampFrames;
    // An ending voice keeps its old samples and playhead, since it still sounds while it fades to
    // zero. A new command with samples during the fade revives it.
    known->isEnding = !command.samples;
    if (known->isEnding)
        known->command.gain = {};
    else
        known->command = std::move(command);
}

void Mixdown::AddVoices(std::span<StereoFrame> output, std::int64_t firstFrame) {
    for (Voice& voice : voices) {
        const Playhead& playhead = voice.command.playhead;
        if (decodesOnDemand)
            voice.command.samples->Decode(
                std::max<std::int64_t>(0, playhead.At(firstFrame) - interpolationReach),
                output.size() * playhead.step + 2 * interpolationReach + 1);
        const SoundSamples::Reading reading(*voice.command.samples);
        voice.AddTo(output, firstFrame);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.isOver; });
}

void Mixdown::Limit(std::span<StereoFrame> output) {
    for (StereoFrame& frame : output) {
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        // At full gain a frame below the ceiling stays as it is, and so does the gain.
        if (limiterGain == 1 && peak <= ceiling)
            continue;
        limiterGain = std::min(1.0f, limiterGain + limiterRecovery);
        // The gain drops within the very frame that is too loud: a peak of 1.96 gives 0.5. Both
        // sides share it, which keeps their balance.
        if (peak * limiterGain > ceiling)
            limiterGain = ceiling / peak;
        frame = {frame.left * limiterGain, frame.right * limiterGain};
    }
}

void Mixdown::Voice::AddTo(std::span<StereoFrame> output, std::int64_t firstFrame) {
    const Playhead& playhead = command.playhead;
    // Nothing of this voice has been heard yet, so there is nothing to fade.
    if (isEnding && firstFrame <= playhead.outputFrame && playhead.clipFrame == 0) {
        isOver = true;
        return;
    }
    for (std::size_t i = std::max<std::int64_t>(0, playhead.outputFrame - firstFrame); i < output.size();) {
        const double position = playhead.At(firstFrame + i);
        isOver = position >= command.samples->Format().frameCount || (isEnding && rampLeft == 0);
        if (isOver)
            return;
        // With a steady gain, and positions that fall on whole frames, the spline would only
        // return the samples themselves, so they are added directly.
        if (rampLeft == 0 && playhead.step == 1 && position == std::floor(position)) {
            i += AddUnresampled(output.subspan(i), position);
            continue;
        }
        // Dividing by the frames left makes the ramp straight and lands it exactly on the target:
        // from 0 to 1 in four frames, it takes 1/4, 1/3, 1/2 and then all of what remains, giving
        // 0.25, 0.5, 0.75 and 1.
        if (rampLeft > 0)
            gain = glm::mix(gain, command.gain, 1.0f / rampLeft--);
        const glm::vec2 value =
            Interpolate(*command.samples, position, playhead.loopFrames > 0) * gain / SoundSamples::fullScale;
        output[i].left += value.x;
        output[i++].right += value.y;
    }
}

/// Goes as far as the end of one block, and gives the number of frames.
std::size_t Mixdown::Voice::AddUnresampled(std::span<StereoFrame> output, std::int64_t clipFrame) {
    const SoundFormat format = command.samples->Format();
    const std::size_t count =
        std::min<std::int64_t>({std::ssize(output), format.frameCount - clipFrame,
                                SoundSamples::blockFrames - clipFrame % SoundSamples::blockFrames});
    const glm::vec2 scale = gain / SoundSamples::fullScale;
    const std::int16_t* samples = command.samples->At(clipFrame);
    // Without samples the frames still count as passed, so the voice stays silent but keeps time.
    if (!samples)
        return count;
    // A stride known to the compiler lets it add several frames at once.
    if (format.channels == 2)
        AddScaled<2>(output.first(count), samples, scale);
    else
        AddScaled<1>(output.first(count), samples, scale);
    return count;
}

} // namespace Engine
