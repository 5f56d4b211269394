/*
 * Takes one audio source through a playback: `ScheduleItem` sets it up and starts it, fades and
 * tracking run as routines beside it, and `OnUpdate` watches for the end. The end is reported
 * through `TriggerOnComplete`, which calls the callback given to `ScheduleItem`; `UnsetClip` then
 * clears the object for its next use. The flags for a pause and a scheduled start keep a waiting
 * source from being taken for a finished one.
 */
#include "audio/playback/AudioObject.h"

#include "audio/items/AudioItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/math/Math.h"

namespace Vornhalt::Modules::AudioModules {

ENGINE_REGISTER(AudioObject);

AudioObject::AudioSourceSettings::AudioSourceSettings(const Engine::AudioSource& source)
    : MinDistance(source.minDistance), MaxDistance(source.maxDistance) {}

void AudioObject::AudioSourceSettings::ApplyTo(Engine::AudioSource& source) const {
    source.minDistance = MinDistance;
    source.maxDistance = MaxDistance;
}

void AudioObject::ScheduleItem(const AudioItem& item, Ref<Engine::AudioClip> clip, float volume,
                               float startTime, std::optional<double> scheduleTime,
                               AudioObjectAction newOnComplete) {
    // Stored before the early return, so that a missing clip is reported too. In a clip of 3 s, a
    // start at 3.5 s completes here, while one at exactly 3 s goes on.
    onComplete = std::move(newOnComplete);
    if (!clip || startTime > clip->Length())
        return TriggerOnComplete();

    Owner().SetName(item.Name());
    source->SetClip(clip);
    source->volume = Engine::Clamp01(volume);
    item.SetAudioSourceSettings(*source);
    source->SetPosition(startTime);
    source->output = item.DefaultOutputGroup;
    if (scheduleTime)
        PlayScheduled(*scheduleTime);
    else
        Play();
}

void AudioObject::Play() {
    if (!HasClip() || source->IsPlaying())
        return;
    timeTriggered = Engine::Time::Unscaled();
    source->Play();
    isPaused = false;
    wasPlayingLastFrame = true;
}

void AudioObject::PlayScheduled(double time) {
    if (!HasClip() || source->IsPlaying())
        return;
    timeTriggered = static_cast<float>(time);
    source->PlayScheduled(time);
    // Makes `IsPaused` true until the start, so that `OnUpdate` does not take the wait for the
    // end.
    isScheduledToPlay = true;
}

void AudioObject::Pause() {
    if (!HasClip())
        return;
    isPaused = true;
    source->Pause();
}

void AudioObject::UnPause() {
    if (!isPaused || !HasClip())
        return;
    isPaused = false;
    source->UnPause();
}

void AudioObject::Stop(bool triggerComplete) {
    source->Stop();
    // With both flags clear, `OnUpdate` can complete a stop that is not reported here.
    isPaused = false;
    isScheduledToPlay = false;
    if (triggerComplete)
        TriggerOnComplete();
}

void AudioObject::TriggerOnComplete() {
    // Taken out before the call, so that a completion from within the callback cannot run it
    // twice.
    std::exchange(onComplete, nullptr)(*this);
}

void AudioObject::FadeIn(float fadeInTime, float volume) {
    fadeRoutine.Stop();
    source->volume = 0;
    fadeRoutine = StartRoutine(FadeToIterator(Engine::Clamp01(volume), fadeInTime));
}

void AudioObject::FadeOut(float fadeOutTime) {
    fadeRoutine.Stop();
    if (source->IsPlaying())
        fadeRoutine = StartRoutine(FadeToIterator(0, fadeOutTime, {this, [this] { Stop(true); }}));
    else
        Stop(true);
}

// Waits for the source, so the fade-in of a scheduled clip begins with its sound. Going from 1 to
// 0 in 2 s, the volume after 0.5 s is 0.75. A fade time of 0 skips the loop and its division.
Routine AudioObject::FadeToIterator(float volume, float fadeTime, Action onFaded) {
    while (!source->IsPlaying())
        co_yield nextStep;
    const float startVolume = source->volume;
    for (float elapsed = 0; elapsed < fadeTime && startVolume != volume;) {
        source->volume = Math::Lerp(startVolume, volume, elapsed / fadeTime);
        elapsed += Engine::Time::UnscaledDelta();
        co_yield nextStep;
    }
    // The last step in the loop stops short of the target, so it is set exactly here.
    source->volume = volume;
    onFaded();
}

void AudioObject::TrackTransform(Ref<Engine::Transform> target) {
    trackRoutine.Stop();
    trackRoutine = StartRoutine(TrackTransformPosition(target));
}

Routine AudioObject::TrackTransformPosition(Ref<Engine::Transform> target) {
    while (target) {
        Transform().SetPosition(target->Position());
        co_yield nextStep;
    }
}

void AudioObject::UnsetClip() {
    // Stops without completing, since `AudioManager` calls this from the completion callback.
    Stop();
    source->SetClip(nullptr);
    source->output = nullptr;
    defaultSettings->SetAudioSourceSettings(*source);
    master = nullptr;
    onComplete = nullptr;
    StopAllRoutines();
    Owner().SetActive(false);
}

void AudioObject::Dispose() {
    Engine::Destroy(Owner());
}

bool AudioObject::HasClip() const {
    return source && source->Clip();
}

double AudioObject::GetClipTime() const {
    return source ? source->Position() : 0;
}

void AudioObject::OnValidation(const OperationResultHandler&) {
    source = GetElement<Engine::AudioSource>();
    // An item with default values, which `UnsetClip` uses to replace the settings of the last one
    // played.
    if (!defaultSettings)
        defaultSettings = Engine::CreateAsset<AudioItem>(*this);
}

void AudioObject::OnUpdate() {
    const bool isPlaying = source->IsPlaying();
    if (isScheduledToPlay && isPlaying)
        isScheduledToPlay = isPaused = false;
    // Completion takes two updates in a row without playing: the first still finds `wasPlaying`
    // true, the second completes.
    const bool wasPlaying = std::exchange(wasPlayingLastFrame, isPlaying);
    if (!isPlaying && !wasPlaying && !IsPaused())
        TriggerOnComplete();
}

} // namespace Vornhalt::Modules::AudioModules
