#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class Voice;

/// Plays a clip, whatever the time scale. All that is done to it in an update is heard from that update's
/// moment on. It stops when it is disabled.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    void Describe(Fields& fields) override;

    Ref<AudioClip> Clip() const { return clip; }
    /// Stops it, unless that is its clip already.
    void SetClip(Ref<AudioClip> newClip);

    /// Starts at the position: 0, unless it was set or the source is paused. One that plays starts over.
    void Play() { PlayDelayed(0); }
    /// It counts as playing while it waits.
    void PlayDelayed(float seconds);
    /// At a time of `AudioSystem::Seconds`. It counts as playing only from then on.
    void PlayScheduled(double time);
    /// Plays another clip once, over whatever it is playing.
    void PlayOneShot(Ref<AudioClip> oneShot);
    void Stop();
    void Pause();
    void UnPause() { isPaused = false; }

    /// From the call that plays it until its clip and one-shots have ended, but not while it is paused.
    bool IsPlaying() const;

    /// Whether what was last done to it, a start, a pause or a seek, has reached the device's output.
    bool IsHeard() const;
    /// Seconds into the clip of the sound that leaves the device at this update's moment: it stands where it
    /// was started until that is heard. 0 after a stop or the end. Only a seek or a loop moves it back.
    double Position() const;
    void SetPosition(double seconds);

    float volume = 1; ///< From 0 to 1.
    float pitch = 1;  ///< The speed, from 0 to 4.
    float pan = 0;    ///< From -1, only the left side, to 1.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;
    Ref<AudioMixerGroup> output;

    /// Both curves run over the distance to the listener as a share of `maxDistance`; nearer than
    /// `minDistance` counts as that. `spatialBlend` says how far the volume follows `rolloff`: by default
    /// not.
    Curve spatialBlend;
    Curve rolloff = Curve::Linear(0, 1, 1, 0);
    float minDistance = 1;
    float maxDistance = 500;

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(double delay);
    bool HasVoice() const;
    float DistanceGain() const;
    void Prepare() const;
    /// False once it has no voice left.
    bool Synchronise(std::int64_t outputFrame);

    Ref<AudioClip> clip;
    std::unique_ptr<Voice> voice;
    std::vector<std::unique_ptr<Voice>> oneShots;
    std::int64_t startClipFrame = 0;
    double scheduledTime = 0;
    bool isPaused = false;
};

} // namespace Engine
