/*
 * Turns calls such as Play, Pause and SetPosition into voices and keeps these up to date. One
 * voice plays the clip, and a list of others plays the one-shots. Whatever starts a voice has
 * AudioSystem watch the source, which then calls Prepare and Synchronise to hand gain, pitch,
 * pause and loop to the voices, until Synchronise finds none left. Without a voice, startClipFrame
 * holds the position for the next start.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float highestPitch = 4;

/// Not-a-number gives 0: one such sample would stay in the limiter for good.
float UpTo(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

} // namespace

ENGINE_REGISTER(AudioSource);

AudioSource::AudioSource() = default;
// Defined here because the header only declares Voice, and a unique_ptr needs the whole type to
// destroy it.
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("pan", pan);
    fields("loop", loop);
    fields("mute", mute);
    fields("playOnEnable", playOnEnable);
    fields("output", output);
    fields("spatialBlend", spatialBlend);
    fields("rolloff", rolloff);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields.AddMethod("Play", this, &AudioSource::Play);
    fields.AddMethod("Stop", this, &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
    if (std::exchange(clip, newClip) != newClip)
        Stop();
}

void AudioSource::PlayDelayed(float seconds) {
    // The clock is never below 0, so IsPlaying is true throughout the delay; PlayScheduled sets
    // its time to have the wait not count.
    scheduledTime = 0;
    Start(seconds);
}

void AudioSource::PlayScheduled(double time) {
    scheduledTime = time;
    Start(time - AudioSystem::Current().Seconds());
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot) {
    if (const auto samples = oneShot && IsActiveAndEnabled() ? oneShot->AcquireSamples() : nullptr) {
        oneShots.push_back(std::make_unique<Voice>(samples, 0, 0));
        AudioSystem::Current().Watch(*this);
    }
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
    startClipFrame = 0;
    isPaused = false;
}

void AudioSource::Pause() {
    // Stays false when there is nothing to pause, or a one-shot played later would start paused.
    isPaused = HasVoice() || !oneShots.empty();
}

bool AudioSource::IsPlaying() const {
    return !isPaused && ((HasVoice() && AudioSystem::Current().Seconds() >= scheduledTime) ||
                         !std::ranges::all_of(oneShots, &Voice::IsOver));
}

bool AudioSource::IsHeard() const {
    return voice && voice->IsHeard();
}

double AudioSource::Position() const {
    return clip ? (HasVoice() ? voice->HeardClipFrame() : startClipFrame) / clip->Format().framesPerSecond
                : 0;
}

void AudioSource::SetPosition(double seconds) {
    if (!clip)
        return;
    const SoundFormat& format = clip->Format();
    // Rounded to the nearest frame and held within the clip: at 44100 frames a second, 0.5 s is
    // frame 22050.
    const auto frame =
        Clamp(ToInt<std::int64_t>(Round(seconds * format.framesPerSecond)), 0, format.frameCount);
    if (HasVoice())
        voice->Seek(frame);
    else
        startClipFrame = frame;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::Start(double delay) {
    // Asked for before anything changes, so a clip that cannot be loaded leaves a playing voice
    // alone.
    const auto samples = clip && IsActiveAndEnabled() ? clip->AcquireSamples() : nullptr;
    if (!samples)
        return;
    AudioSystem& system = AudioSystem::Current();
    // A paused voice hands its place to the new one. For a voice that plays, startClipFrame is 0,
    // since Start cleared it and SetPosition seeks in the voice instead, so the clip starts over.
    const std::int64_t clipFrame = isPaused && HasVoice() ? voice->ClipFrame() : startClipFrame;
    // Were the output to have 48000 frames a second, a delay of 0.5 s with the clock at 1000 would
    // give output frame 25000.
    voice = std::make_unique<Voice>(
        samples, clipFrame,
        ToInt<std::int64_t>(Round(system.Frame() + delay * SoundDevice::framesPerSecond)));
    startClipFrame = 0;
    isPaused = false;
    system.Watch(*this);
}

bool AudioSource::HasVoice() const {
    return voice && !voice->IsOver();
}

float AudioSource::DistanceGain() const {
    const Ref<AudioListener> listener = AudioListener::Current();
    // Without a listener or a blend curve, distance changes nothing; the last test also keeps the
    // division below from a zero.
    if (!listener || spatialBlend.Keys().empty() || maxDistance <= 0)
        return 1;
    const float distance = glm::distance(Transform().Position(), listener->Transform().Position());
    const float share = Clamp01(std::max(distance, minDistance) / maxDistance);
    // The blend mixes full volume with the rolloff: a rolloff of 0.5 at a blend of 0.5 gives 0.75.
    return Lerp(1, rolloff.Evaluate(share), spatialBlend.Evaluate(share));
}

void AudioSource::Prepare() const {
    if (voice)
        voice->Prepare();
    for (const auto& oneShot : oneShots)
        oneShot->Prepare();
}

bool AudioSource::Synchronise(std::int64_t outputFrame) {
    const float gain = mute ? 0 : UpTo(volume * DistanceGain(), 1) * (output ? output->Gain() : 1);
    // Pan takes from one side and leaves the other at full: at 0.5 the left gets 0.5, and the
    // right gets 1.5 cut to 1. Only the output group's gain can lift a side above 1.
    Voice::Settings settings{.gain = gain * glm::vec2(UpTo(1 - pan, 1), UpTo(1 + pan, 1)),
                             .pitch = UpTo(pitch, highestPitch),
                             .isPaused = isPaused};
    std::erase_if(oneShots, std::mem_fn(&Voice::IsOver));
    for (const auto& oneShot : oneShots)
        oneShot->Synchronise(settings, outputFrame);

    // Set after the one-shots have had their settings, so that they do not loop with the clip.
    settings.loops = loop;
    if (HasVoice())
        voice->Synchronise(settings, outputFrame);
    else
        voice.reset();
    return voice || !oneShots.empty();
}

} // namespace Engine
