#pragma once

#include "framework/Vocabulary.h"

#include <string_view>

namespace Engine {
class AudioListener;
class Transform;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {

class AudioObject;

using AudioObjectAction = Callback<void(AudioObject&)>;

/// How the game plays sound: by the hash of an audio item's name. Times are seconds.
class IAudioProvider {
public:
    virtual ~IAudioProvider() = default;

    /// Asks for the sound to start at the end of the update; one request for an item counts in each update.
    /// `volume` is a factor on the item's own, and the action gets each object that is started.
    virtual bool Play(int nameHash, float fadeInTime = 0, float startAudioAt = 0, float volume = 1,
                      AudioObjectAction additionalAction = nullptr) = 0;
    /// While the item has instances it is refused, unless it interrupts them.
    virtual bool PlaySingleInstance(int nameHash, bool interrupt = false, float fadeInTime = 0,
                                    float startAudioAt = 0, float volume = 1) = 0;

    // Those of these that take an item say whether it had instances.
    virtual bool Stop(int nameHash, float fadeOutTime = 0, bool stopQueued = true) = 0;
    virtual void StopAll(float fadeOutTime = 0, bool stopQueued = true) = 0;
    /// A request of the item that is still queued will start paused.
    virtual bool Pause(int nameHash) = 0;
    virtual void PauseAll() = 0;
    virtual bool Resume(int nameHash) = 0;
    virtual void ResumeAll() = 0;

    /// The position of the oldest instance; 0 without one.
    virtual double GetSingleInstanceTime(int nameHash) const = 0;
    /// Whether the item has an instance, paused or not, whose sound as last started, paused or moved has
    /// reached the device's output. Until then its position stands where that put it, and a request still
    /// queued has none.
    virtual bool IsInstanceHeard(int nameHash) const = 0;
    /// Also while it is queued, paused or fading out.
    virtual bool IsInstancePlaying(int nameHash) const = 0;
    virtual bool IsInstancePaused(int nameHash) const = 0;

    virtual void SetSnapshot(std::string_view mixerName, std::string_view snapshotName,
                             float fadeTime = 0) = 0;
    /// Sets a parameter of the mixer, in decibels, at once whatever the fade time.
    virtual void SetVolume(std::string_view mixerName, std::string_view audioMixerGroupName, float volume,
                           float fadeTime = 0) = 0;
    /// Puts a new listener on that object, in place of the one that it made before.
    virtual Ref<Engine::AudioListener> SetAudioListener(Engine::Transform& transform) = 0;
};

} // namespace Vornhalt::Modules::AudioModules

namespace Vornhalt {

using Modules::AudioModules::IAudioProvider;

} // namespace Vornhalt
