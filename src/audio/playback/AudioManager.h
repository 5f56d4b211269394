#pragma once

#include "audio/playback/IAudioProvider.h"
#include "framework/pools/ProceduralPool.h"

#include <deque>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <span>

namespace Engine {
class AudioMixer;
class AudioSource;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {

class AudioItem;
class AudioMixerDatabase;

/// The provider that plays: requests wait in a queue until `RunQueue` gives them pooled audio objects.
class AudioManager final : public IAudioProvider, public Engine::Tracked {
public:
    AudioManager(Ref<AudioObject> audioTemplate, Ref<Engine::Transform> parent, int prewarmCount = 10);
    AudioManager(const AudioManager&) = delete;

    /// Of items with one name the first counts. Two mixers with one name throw `std::invalid_argument`.
    void Init(std::span<const Ref<AudioItem>> audioItems,
              std::span<const Ref<AudioMixerDatabase>> mixerDatabase);
    /// Starts what has been requested, within each item's gap and cap.
    void RunQueue();

    bool Play(int nameHash, float fadeInTime = 0, float startAudioAt = 0, float volume = 1,
              AudioObjectAction additionalAction = nullptr) override;
    bool PlaySingleInstance(int nameHash, bool interrupt = false, float fadeInTime = 0,
                            float startAudioAt = 0, float volume = 1) override;
    bool Stop(int nameHash, float fadeOutTime = 0, bool stopQueued = true) override;
    void StopAll(float fadeOutTime = 0, bool stopQueued = true) override;
    bool Pause(int nameHash) override;
    void PauseAll() override;
    bool Resume(int nameHash) override;
    void ResumeAll() override;
    double GetSingleInstanceTime(int nameHash) const override;
    bool IsInstanceHeard(int nameHash) const override;
    bool IsInstancePlaying(int nameHash) const override;
    bool IsInstancePaused(int nameHash) const override;
    void SetSnapshot(std::string_view mixerName, std::string_view snapshotName, float fadeTime = 0) override;
    void SetVolume(std::string_view mixerName, std::string_view audioMixerGroupName, float volume,
                   float fadeTime = 0) override;
    Ref<Engine::AudioListener> SetAudioListener(Engine::Transform& transform) override;

    // A schedule time is one of the sound's clock. Spatial requests of one item can share an update.
    bool ScheduleToPlay(int nameHash, float volume, std::optional<double> scheduleTime, float fadeInTime,
                        float startAudioAt, AudioObjectAction additionalAction = nullptr,
                        bool isSpatialAudio = false);
    bool ScheduleSingleInstanceAt(int nameHash, glm::vec3 position, float volume,
                                  std::optional<double> scheduleTime, bool interrupt = false,
                                  float fadeInTime = 0, float startAudioAt = 0, bool isSpatialAudio = false);

    /// Warns when it does not.
    bool CollectionContainsAudioItem(int nameHash) const;
    /// Unset unless the item has exactly one instance.
    Ref<Engine::AudioSource> GetAudioSource(int nameHash) const;
    Ref<Engine::AudioMixer> GetMixer(std::string_view mixerName) const;

private:
    /// One request.
    struct AudioQueueSettings {
        Ref<AudioItem> Item;
        float Volume;
        std::optional<double> DSPTime;
        float FadeInTime;
        float StartAudioAt;
        AudioObjectAction AdditionalAction;
        bool startsPaused = false;
    };

    struct Instance {
        int nameHash;
        Ref<AudioObject> object;
    };

    void EnqueueAudioItem(AudioQueueSettings request, bool isSpatialAudio);
    bool IsQueued(int nameHash) const;
    void SetQueuedPaused(int nameHash, bool isPaused);
    /// Applies the item's cap; false when its gap has not passed.
    bool MakeRoomFor(const AudioItem& item);
    void ScheduleAudioObject(const AudioQueueSettings& request);

    Ref<AudioObject> GetAudioObject();
    void ReturnAudioObject(AudioObject& object);

    Ref<AudioObject> OldestInstance(int nameHash) const;
    int InstanceCount(int nameHash) const;
    /// The function may complete instances. False when the item has none.
    template <class Function>
    bool ForEachInstance(int nameHash, Function function);

    std::map<int, Ref<AudioItem>> audioItemCollection;
    std::map<std::string, Ref<Engine::AudioMixer>, std::less<>> audioMixerCollection;
    Ref<Engine::AudioListener> activeListener;
    ProceduralPool pool;
    /// Of all items, oldest first: each from its start until it reports completion.
    std::vector<Instance> audioInstances;
    std::deque<AudioQueueSettings> eventQueue;
};

} // namespace Vornhalt::Modules::AudioModules
