/*
 * Turns the game's settings for one playing clip into messages for the mixing side. The voice
 * keeps its own `playhead` and sends a copy along, so its position is computed here without asking
 * the mixer. `Synchronise` starts and updates the sound under an `id`, and `Silence` ends that id.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSamples.h"

#include <utility>

namespace Engine {

Voice::Voice(std::shared_ptr<SoundSamples> samples, std::int64_t clipFrame, std::int64_t earliestFrame)
    : system(AudioSystem::Current()),
      samples(std::move(samples)),
      playhead{.outputFrame = earliestFrame, .clipFrame = static_cast<double>(clipFrame)} {}

Voice::~Voice() {
    Silence(system.Frame());
}

double Voice::ClipFrame() const {
    return playhead.At(system.Frame());
}

double Voice::HeardClipFrame() const {
    return playhead.At(system.HeardFrame());
}

bool Voice::IsHeard() const {
    return system.HeardFrame() >= playhead.outputFrame;
}

bool Voice::IsOver() const {
    // A looping playhead wraps below the clip's length, so it does not get here unless the clip is
    // empty.
    return ClipFrame() >= samples->Format().frameCount;
}

void Voice::Seek(std::int64_t clipFrame) {
    // Ends the old id, so the next `Synchronise` starts a new one from the new place.
    Silence(system.Frame());
    playhead.clipFrame = clipFrame;
    playhead.step = 0;
}

void Voice::Prepare() const {
    if (!IsOver())
        samples->Decode(ClipFrame(), SoundSamples::blockFrames);
}

void Voice::Synchronise(const Settings& settings, std::int64_t outputFrame) {
    const SoundFormat& format = samples->Format();
    // A 44,100 Hz clip at pitch 1 on a 48,000 Hz device moves 0.91875 clip frames for each output
    // frame.
    const double step = settings.isPaused
                            ? 0
                            : double{settings.pitch} * format.framesPerSecond / SoundDevice::framesPerSecond;
    const std::int64_t loopFrames = settings.loops ? format.frameCount : 0;
    // A new line begins where the old one has got to by `outputFrame`, but no earlier than a start
    // still to come: a voice due at frame 9600 and synchronised at 4800 still starts at 9600.
    const bool movesAnew = id == 0 || step != playhead.step || loopFrames != playhead.loopFrames;
    if (!movesAnew && settings.gain == gain)
        return;

    // A change of loudness alone keeps the line, so that what is still to be heard of it keeps its position.
    if (movesAnew)
        playhead = {std::max(outputFrame, playhead.outputFrame), playhead.At(outputFrame), step, loopFrames};
    gain = settings.gain;
    if (step == 0)
        return Silence(outputFrame);
    if (id == 0)
        id = system.NewVoiceId();
    system.Send({id, outputFrame, samples, playhead, gain});
}

void Voice::Silence(std::int64_t outputFrame) {
    // The id is cleared as it is sent, so a second call sends nothing.
    if (id != 0)
        system.Send({.voice = std::exchange(id, 0), .outputFrame = outputFrame});
}

} // namespace Engine
