/*
 * Turns requests for sounds into playing audio objects in two stages. A request is checked against
 * the known items and the item's probability, then waits in `eventQueue`; `RunQueue` later applies
 * the item's gap and cap and gives each chosen clip an object from the pool. The object stays in
 * `audioInstances` until it reports completion, which brings it back through `ReturnAudioObject`.
 * `Init` has to fill the collections before a request can be accepted.
 */
#include "audio/playback/AudioManager.h"

#include "audio/items/AudioDatabases.h"
#include "audio/items/AudioItem.h"
#include "audio/playback/AudioObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

namespace Vornhalt::Modules::AudioModules {
namespace {

constexpr std::string_view poolId = "AudioObject";
constexpr float percent = 100;

} // namespace

AudioManager::AudioManager(Ref<AudioObject> audioTemplate, Ref<Engine::Transform> parent, int prewarmCount) {
    // Captured by value, so the function stays valid if the pool calls it after the constructor
    // has returned.
    const auto create = [audioTemplate, parent] {
        const Ref<AudioObject> object = Engine::Instantiate(audioTemplate, parent);
        object->Owner().SetActive(false);
        return object;
    };
    pool.AddItemType<AudioObject>(poolId, create, prewarmCount);
}

void AudioManager::Init(std::span<const Ref<AudioItem>> audioItems,
                        std::span<const Ref<AudioMixerDatabase>> mixerDatabase) {
    audioItemCollection.clear();
    for (const Ref<AudioItem>& item : audioItems)
        audioItemCollection.emplace(item->NameHash(), item);

    audioMixerCollection.clear();
    for (const Ref<AudioMixerDatabase>& database : mixerDatabase)
        for (const Ref<Engine::AudioMixer>& mixer : database->Mixers)
            if (mixer && !audioMixerCollection.emplace(mixer->Name(), mixer).second)
                throw std::invalid_argument(Engine::Format(
                    "Duplicate instance of \"{0}\" in AudioMixerDatabase collection", mixer->Name()));
}

template <class Function>
bool AudioManager::ForEachInstance(int nameHash, Function function) {
    if (!OldestInstance(nameHash))
        return false;
    // Works on a copy because the function can complete an instance, which erases it from
    // `audioInstances` during the loop.
    for (const Instance& instance : std::vector(audioInstances))
        if (instance.nameHash == nameHash)
            function(*instance.object);
    return true;
}

bool AudioManager::Play(int nameHash, float fadeInTime, float startAudioAt, float volume,
                        AudioObjectAction additionalAction) {
    return ScheduleToPlay(nameHash, volume, std::nullopt, fadeInTime, startAudioAt,
                          std::move(additionalAction));
}

bool AudioManager::PlaySingleInstance(int nameHash, bool interrupt, float fadeInTime, float startAudioAt,
                                      float volume) {
    return ScheduleSingleInstanceAt(nameHash, glm::vec3(0), volume, std::nullopt, interrupt, fadeInTime,
                                    startAudioAt);
}

// The probability is drawn here, once for a request, and not in `RunQueue`. True means that the
// request passed these checks; it is returned also when `EnqueueAudioItem` drops a duplicate.
bool AudioManager::ScheduleToPlay(int nameHash, float volume, std::optional<double> scheduleTime,
                                  float fadeInTime, float startAudioAt, AudioObjectAction additionalAction,
                                  bool isSpatialAudio) {
    if (!CollectionContainsAudioItem(nameHash))
        return false;
    const Ref<AudioItem> item = audioItemCollection.at(nameHash);
    if (!item->EvaluateProbablity())
        return false;
    EnqueueAudioItem({item, volume, scheduleTime, fadeInTime, startAudioAt, std::move(additionalAction)},
                     isSpatialAudio);
    return true;
}

// The old instances are stopped without completing, so they stay in `audioInstances` until their
// own updates report the end. A request that is only queued is no instance and causes no refusal
// here.
bool AudioManager::ScheduleSingleInstanceAt(int nameHash, glm::vec3 position, float volume,
                                            std::optional<double> scheduleTime, bool interrupt,
                                            float fadeInTime, float startAudioAt, bool isSpatialAudio) {
    if (!interrupt && OldestInstance(nameHash))
        return false;
    ForEachInstance(nameHash, [](AudioObject& object) { object.Stop(); });
    // No object exists yet, so the position travels with the request as its action.
    const auto place = [position](AudioObject& object) { object.Transform().SetPosition(position); };
    return ScheduleToPlay(nameHash, volume, scheduleTime, fadeInTime, startAudioAt, place, isSpatialAudio);
}

// For requests that are not spatial the first one wins: a second `Play` of the item before the
// next `RunQueue` is dropped, with its volume and action.
void AudioManager::EnqueueAudioItem(AudioQueueSettings request, bool isSpatialAudio) {
    if (isSpatialAudio || !IsQueued(request.Item->NameHash()))
        eventQueue.push_back(std::move(request));
}

void AudioManager::RunQueue() {
    // The size is read once, so an action that queues new requests cannot keep this loop running
    // forever. The check for empty covers an action that clears the queue.
    for (std::size_t left = eventQueue.size(); left > 0 && !eventQueue.empty(); --left) {
        // The request leaves the queue before it runs, because an action may change the queue and
        // invalidate a reference into it.
        const AudioQueueSettings request = std::move(eventQueue.front());
        eventQueue.pop_front();
        if (MakeRoomFor(*request.Item))
            ScheduleAudioObject(request);
    }
}

bool AudioManager::MakeRoomFor(const AudioItem& item) {
    const int nameHash = item.NameHash();
    // Tested before the cap is applied, because stopping the oldest instance removes it from the
    // list and could hide that it was too young.
    const bool isTooSoon = std::ranges::any_of(audioInstances, [&](const Instance& instance) {
        return instance.nameHash == nameHash &&
               Engine::Time::Unscaled() - instance.object->TimeTriggered() < item.minTimeBetweenSchedules;
    });
    // With a cap of 2, a request that finds 2 instances stops none, and one that finds 3 stops
    // one. The floor of 0 matters for a negative cap: 0 > -1 would hold without any instance, and
    // the oldest would be null.
    if (InstanceCount(nameHash) > std::max(item.maxPlayingInstances, 0))
        OldestInstance(nameHash)->Stop(true);
    return !isTooSoon;
}

void AudioManager::ScheduleAudioObject(const AudioQueueSettings& request) {
    AudioItem& item = *request.Item;
    // An `OutputVolume` of 50 and a request volume of 0.5 give 50 / 100 * 0.5 = 0.25.
    const float volume = item.OutputVolume / percent * request.Volume;
    Ref<Engine::AudioSource> firstSource;
    for (const ClipData& clip : item.GetAudioClips()) {
        const Ref<AudioObject> object = GetAudioObject();
        object->ScheduleItem(item, clip.AudioClip, volume, request.StartAudioAt, request.DSPTime,
                             {this, &AudioManager::ReturnAudioObject});
        // Without a clip, or with a start beyond its end, the object has completed inside
        // `ScheduleItem` and is already back in the pool, so it must not be listed or touched.
        if (!object->HasClip())
            continue;
        audioInstances.push_back({item.NameHash(), object});
        object->FadeIn(request.FadeInTime, volume);
        // Null for the first clip that starts; later ones get that clip's source.
        object->master = firstSource;
        if (!firstSource)
            firstSource = object->Source();
        request.AdditionalAction(*object);
        if (request.startsPaused)
            object->Pause();
    }
}

Ref<AudioObject> AudioManager::GetAudioObject() {
    const Ref<AudioObject> object = pool.Get<AudioObject>(poolId);
    object->Owner().SetActive(true);
    return object;
}

// Each object gets this as its completion callback. `UnsetClip` drops that callback and stops
// without completing, so one playback does not come through here twice. The object leaves the list
// before the pool can hand it out again.
void AudioManager::ReturnAudioObject(AudioObject& object) {
    object.UnsetClip();
    object.Transform().SetPosition(glm::vec3(0));
    object.Owner().SetName("AudioObject (Free)");
    std::erase_if(audioInstances, [&](const Instance& instance) { return instance.object == Ref(object); });
    pool.Return<AudioObject>(poolId, object);
}

// The result speaks of instances only: removing nothing but a queued request gives false.
bool AudioManager::Stop(int nameHash, float fadeOutTime, bool stopQueued) {
    if (stopQueued)
        std::erase_if(eventQueue, [nameHash](const AudioQueueSettings& request) {
            return request.Item->NameHash() == nameHash;
        });
    return ForEachInstance(nameHash, [fadeOutTime](AudioObject& object) { object.FadeOut(fadeOutTime); });
}

void AudioManager::StopAll(float fadeOutTime, bool stopQueued) {
    // `FadeOut` completes an object at once when it is not playing, which changes the list; hence
    // the copy.
    for (const Instance& instance : std::vector(audioInstances))
        instance.object->FadeOut(fadeOutTime);
    if (stopQueued)
        eventQueue.clear();
}

bool AudioManager::Pause(int nameHash) {
    // Covers requests that have no object yet. When only the queue holds the item, the result is
    // still false.
    SetQueuedPaused(nameHash, true);
    return ForEachInstance(nameHash, std::mem_fn(&AudioObject::Pause));
}

void AudioManager::PauseAll() {
    // Pausing completes nothing, so the list can be walked without a copy.
    for (const Instance& instance : audioInstances)
        instance.object->Pause();
}

bool AudioManager::Resume(int nameHash) {
    SetQueuedPaused(nameHash, false);
    return ForEachInstance(nameHash, std::mem_fn(&AudioObject::UnPause));
}

void AudioManager::ResumeAll() {
    // Also lifts the pauses that `Pause` set for single items.
    for (AudioQueueSettings& request : eventQueue)
        request.startsPaused = false;
    for (const Instance& instance : audioInstances)
        instance.object->UnPause();
}

void AudioManager::SetQueuedPaused(int nameHash, bool isPaused) {
    for (AudioQueueSettings& request : eventQueue)
        if (request.Item->NameHash() == nameHash)
            request.startsPaused = isPaused;
}

double AudioManager::GetSingleInstanceTime(int nameHash) const {
    const Ref<AudioObject> oldest = OldestInstance(nameHash);
    return oldest ? oldest->GetClipTime() : 0;
}

bool AudioManager::IsInstanceHeard(int nameHash) const {
    const Ref<AudioObject> oldest = OldestInstance(nameHash);
    return oldest && oldest->Source() && oldest->Source()->IsHeard();
}

bool AudioManager::IsInstancePlaying(int nameHash) const {
    return OldestInstance(nameHash) || IsQueued(nameHash);
}

bool AudioManager::IsInstancePaused(int nameHash) const {
    const Ref<AudioObject> oldest = OldestInstance(nameHash);
    return oldest && oldest->IsPaused();
}

bool AudioManager::IsQueued(int nameHash) const {
    return std::ranges::any_of(eventQueue, [nameHash](const AudioQueueSettings& request) {
        return request.Item->NameHash() == nameHash;
    });
}

// Instances are appended as they start, so the first match is the oldest.
Ref<AudioObject> AudioManager::OldestInstance(int nameHash) const {
    const auto found = std::ranges::find(audioInstances, nameHash, &Instance::nameHash);
    return found == audioInstances.end() ? nullptr : found->object;
}

int AudioManager::InstanceCount(int nameHash) const {
    return std::ranges::count(audioInstances, nameHash, &Instance::nameHash);
}

bool AudioManager::CollectionContainsAudioItem(int nameHash) const {
    const bool isKnown = audioItemCollection.contains(nameHash);
    if (!isKnown)
        Engine::Log::Warning("AudioItem database does not contain: {} {}", nameHash,
                             AudioItem::GetName(nameHash));
    return isKnown;
}

Ref<Engine::AudioSource> AudioManager::GetAudioSource(int nameHash) const {
    const int count = InstanceCount(nameHash);
    if (count > 1)
        Engine::Log::Info("Severel AudioObjects was extracted, investigate.\n");
    return count == 1 ? OldestInstance(nameHash)->Source() : nullptr;
}

// The map compares with `std::less<>`, so the view is looked up without building a string.
Ref<Engine::AudioMixer> AudioManager::GetMixer(std::string_view mixerName) const {
    const auto found = audioMixerCollection.find(mixerName);
    return found == audioMixerCollection.end() ? nullptr : found->second;
}

// An unknown mixer is passed over silently, an unknown snapshot with a warning.
void AudioManager::SetSnapshot(std::string_view mixerName, std::string_view snapshotName, float fadeTime) {
    const Ref<Engine::AudioMixer> mixer = GetMixer(mixerName);
    if (!mixer)
        return;
    if (const Ref<Engine::AudioMixerSnapshot> snapshot = mixer->FindSnapshot(snapshotName))
        snapshot->TransitionTo(fadeTime);
    else
        Engine::Log::Warning("{} has no snapshot {}", mixerName, snapshotName);
}

void AudioManager::SetVolume(std::string_view mixerName, std::string_view audioMixerGroupName, float volume,
                             float) {
    if (const Ref<Engine::AudioMixer> mixer = GetMixer(mixerName))
        mixer->SetParameter(audioMixerGroupName, volume);
}

Ref<Engine::AudioListener> AudioManager::SetAudioListener(Engine::Transform& transform) {
    Engine::Destroy(activeListener);
    activeListener = transform.Owner().AddComponent<Engine::AudioListener>();
    return activeListener;
}

} // namespace Vornhalt::Modules::AudioModules
