#pragma once

#include "audio/playback/IAudioProvider.h"
#include "framework/validation/PVBehaviour.h"

#include <optional>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {

class AudioItem;

/// Plays one clip of an audio item on the source beside it, and reports when that is over. Pooled.
class AudioObject final : public PVBehaviour {
public:
    /// A source's distances, to be put back later.
    struct AudioSourceSettings {
        explicit AudioSourceSettings(const Engine::AudioSource& source);
        void ApplyTo(Engine::AudioSource& source) const;

        float MinDistance;
        float MaxDistance;
    };

    /// Starts the clip `startTime` seconds in, now or at a time of the sound's clock. With a start beyond its
    /// end it completes at once.
    void ScheduleItem(const AudioItem& item, Ref<Engine::AudioClip> clip, float volume, float startTime,
                      std::optional<double> scheduleTime, AudioObjectAction onComplete = nullptr);
    void Play();
    void PlayScheduled(double time);
    void Pause();
    void UnPause();
    /// Ends a pause too. Unless it completes here, it does so within two updates.
    void Stop(bool triggerComplete = false);
    void TriggerOnComplete();

    // Fades take unscaled seconds, and wait for the source to play.
    void FadeIn(float fadeInTime, float volume);
    /// Completes at the end of the fade, or at once when it is not playing.
    void FadeOut(float fadeOutTime);
    Routine FadeToIterator(float volume, float fadeTime, Action onFaded = nullptr);

    /// Follows the target for as long as that exists.
    void TrackTransform(Ref<Engine::Transform> target);

    /// Makes it ready for the pool.
    void UnsetClip();
    void Dispose();

    Ref<Engine::AudioSource> Source() const { return source; }
    bool HasClip() const;
    /// Seconds into the clip.
    double GetClipTime() const;
    /// Also while it waits for a scheduled start.
    bool IsPaused() const { return isPaused || isScheduledToPlay; }
    /// The unscaled time of its start, or the time for which that was scheduled.
    float TimeTriggered() const { return timeTriggered; }

    /// The source of the first clip of its request, when it plays a later one.
    Ref<Engine::AudioSource> master;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;
    Routine TrackTransformPosition(Ref<Engine::Transform> target);

    float timeTriggered = 0;
    Ref<Engine::AudioSource> source;
    Ref<AudioItem> defaultSettings;
    bool isScheduledToPlay = false;
    bool isPaused = false;
    bool wasPlayingLastFrame = false;
    AudioObjectAction onComplete;
    Engine::RoutineHandle fadeRoutine;
    Engine::RoutineHandle trackRoutine;
};

} // namespace Vornhalt::Modules::AudioModules

namespace Vornhalt {

using Modules::AudioModules::AudioObject;

} // namespace Vornhalt
