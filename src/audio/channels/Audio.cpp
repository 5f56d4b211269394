/*
 * Plays clips on three channels, each with its own volume, mute state and pool of sources. A
 * source is taken from the pool, set up, played, and given back through `Return` when it stops or
 * its fade-out ends. One source in use may be the channel's main one, which `Crossfade` replaces.
 * `AudioFade` sits on the source's object and moves the volume in each update.
 */
#include "audio/channels/Audio.h"

#include "audio/playback/AudioSourceWatchers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace Vornhalt::Audio {
namespace {

/// So that a fade of no length still takes one update.
constexpr float shortestFade = 0.0001f;

struct Channels {
    Channel music{"Music", true, 1};
    Channel ambience{"Ambience", true, 1};
    Channel effects{"Effects", true, 1};

    Channels() {
        music.Volume = 0.6f;
        ambience.Volume = 0.4f;
    }
};

} // namespace

Channel& Music() {
    return Engine::Global<Channels>().music;
}

Channel& Effects() {
    return Engine::Global<Channels>().effects;
}

Channel& Ambience() {
    return Engine::Global<Channels>().ambience;
}

// The pool's callbacks capture `this`, so the channel must stay at its address for as long as the
// pool may call them.
Channel::Channel(std::string pName, bool pDontDestroyOnload, int pPreCreateAmount)
    : name(std::move(pName)), _dontDestroyOnload(pDontDestroyOnload) {
    _pool.AddTemplate<Engine::AudioSource>(
        nullptr, poolKey, [this](Ref<Engine::AudioSource> source, Sources&) { SetupAudio(source); },
        [this](Ref<Engine::AudioSource> source) { ResetAudio(source); },
        [this](Ref<Engine::AudioSource>) { return CreateAudio(); }, pPreCreateAmount);
}

// Sources in use change at once; the free ones take `_mute` when they are next set up.
void Channel::SetMute(bool mute) {
    _mute = mute;
    for (const Ref<Engine::AudioSource>& source : _audioSourcePool().InUse)
        source->mute = mute;
}

Ref<Engine::AudioSource> Channel::Play(Ref<Engine::AudioClip> pClip, float pDelay) {
    const Ref<Engine::AudioSource> source = GetOrCreateAudioSource();
    source->SetClip(pClip);
    if (pDelay > 0)
        source->PlayDelayed(pDelay);
    else
        source->Play();
    return source;
}

Ref<Engine::AudioSource> Channel::PlayOneShot(Ref<Engine::AudioClip> pAudioClip) {
    const Ref<Engine::AudioSource> source = GetOrCreateAudioSource();
    source->PlayOneShot(pAudioClip);
    return source;
}

Ref<Engine::AudioSource> Channel::Crossfade(Ref<Engine::AudioClip> audioClip, float duration,
                                            float pToVolume) {
    // Makes sure there is a main source to compare with. A fresh one has no clip, so a first real
    // clip takes the path below and fades this source out unheard.
    if (!_mainAudioSource)
        GetOrCreateAudioSource();
    // The same clip goes on from where it is; only its volume moves. The new fade also replaces a
    // running one with its callback, so a pending fade-out no longer gives the source back.
    if (_mainAudioSource->Clip() == audioClip) {
        _mainAudioSource->Owner().GetOrAddComponent<AudioFade>()->FadeTo(Volume * pToVolume, duration);
        if (!_mainAudioSource->IsPlaying())
            _mainAudioSource->Play();
        return _mainAudioSource;
    }
    // The main source is cleared first, so that the next source taken becomes the main one. When
    // the old one is returned later, it no longer matches and the new main source stays.
    FadeOutAndReturn(std::exchange(_mainAudioSource, nullptr), duration);
    const Ref<Engine::AudioSource> source = GetOrCreateAudioSource();
    // Set before `FadeTo`, which takes the current volume as its starting point.
    source->volume = 0;
    source->SetClip(audioClip);
    source->Owner().GetOrAddComponent<AudioFade>()->FadeTo(Volume * pToVolume, duration);
    source->Play();
    return source;
}

void Channel::FadeOutAndReturnActive(float duration) {
    // A copy, since `Return` changes the pool's own list.
    const std::vector<Ref<Engine::AudioSource>> inUse = _audioSourcePool().InUse;
    for (const Ref<Engine::AudioSource>& source : inUse)
        FadeOutAndReturn(source, duration);
}

void Channel::FadeOutAndReturn(Ref<Engine::AudioSource> source, float duration) {
    source->Owner().GetOrAddComponent<AudioFade>()->FadeTo(0, duration, [this, source] { Return(source); });
}

// Looks only among the sources in use and gives the first match, or null.
Ref<Engine::AudioSource> Channel::GetAudioSourceByClip(Ref<Engine::AudioClip> pAudioClip) const {
    for (const Ref<Engine::AudioSource>& source : _audioSourcePool().InUse)
        if (source->Clip() == pAudioClip)
            return source;
    return nullptr;
}

void Channel::Return(Ref<Engine::AudioSource> source) {
    // Both the fade and the end of playing may give a source back; in the free list twice, it would be
    // handed to two sounds at once.
    if (!source || std::ranges::find(_audioSourcePool().InUse, source) == _audioSourcePool().InUse.end())
        return;
    if (source == _mainAudioSource)
        _mainAudioSource = nullptr;
    _pool.Return(source, poolKey);
}

void Channel::Dispose() {
    Engine::Log::Info("Dispose Audio.Channel {}", name);
    Sources& sources = _audioSourcePool();
    // Free sources are destroyed as well as playing ones, while the pool still has its lists; the
    // collection goes afterwards.
    for (auto* list : {&sources.Free, &sources.InUse})
        for (const Ref<Engine::AudioSource>& source : *list)
            if (source)
                DestroyAudio(*source);
    _pool.RemovePoolCollection<Engine::AudioSource>(poolKey);
    _mainAudioSource = nullptr;
}

Ref<Engine::AudioSource> Channel::GetOrCreateAudioSource() {
    const Ref<Engine::AudioSource> source = _pool.GetOrCreate<Engine::AudioSource>(poolKey);
    // The first source taken while there is no main one becomes it, whichever method asked. If the
    // pool gives none, the caller shares the main source.
    if (!_mainAudioSource)
        _mainAudioSource = source;
    return source ? source : _mainAudioSource;
}

void Channel::SetupAudio(Ref<Engine::AudioSource> source) {
    // Reads the channel's volume at the moment of handing out; a later change of `Volume` does not
    // reach this source by itself.
    source->volume = Volume;
    source->mute = _mute;
    source->Owner().SetName("AudioSource[" + name + "]");
    source->Owner().SetActive(true);
    // Gives the source back when its sound ends, so callers of `Play` need not return it.
    source->Owner().GetOrAddComponent<AudioActionOnStoppedPlaying>()->CallbackOnStoppedPlaying =
        [this, source] { Return(source); };
}

void Channel::ResetAudio(Ref<Engine::AudioSource> source) {
    // A fade belongs to the sound that has ended; left running, it would fade out and give back the next
    // sound on this source.
    Engine::DestroyImmediate(source->Owner().GetComponent<AudioFade>());
    source->SetClip(nullptr);
    source->mute = _mute;
    source->pitch = 1;
    source->volume = Volume;
    source->loop = false;
    source->Owner().SetName("AudioSource[" + name + "] Free");
}

Ref<Engine::AudioSource> Channel::CreateAudio() {
    const Ref<Engine::AudioSource> source = CreateAudioSourceSceneObject();
    if (_dontDestroyOnload)
        Engine::Scenes::KeepAcrossLoads(source->Owner());
    return source;
}

Ref<Engine::AudioSource> Channel::CreateAudioSourceSceneObject() {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("AudioSource");
    // Inactive until `SetupAudio` switches it on; with `playOnEnable` off, that alone starts no
    // sound.
    object->SetActive(false);
    const Ref<Engine::AudioSource> source = object->AddComponent<Engine::AudioSource>();
    source->playOnEnable = false;
    Engine::Scenes::KeepAcrossLoads(*object);
    return source;
}

void Channel::DestroyAudio(Engine::AudioSource& source) {
    source.volume = 0;
    source.loop = false;
    Engine::Destroy(source.Owner());
}

// Starts from the present volume, so a fade begun in the middle of another does not jump. Unscaled
// time keeps it independent of the speed of the game's clock.
void AudioFade::FadeTo(float pToVolume, float pDuration, Action CompleteCallback) {
    startAt = Engine::Time::Unscaled();
    volumeAtStart = Owner().GetComponent<Engine::AudioSource>()->volume;
    volumeDelta = pToVolume - volumeAtStart;
    // Also keeps the division in `OnUpdate` from being by zero.
    duration = std::max(shortestFade, pDuration);
    completeCallback = std::move(CompleteCallback);
}

void AudioFade::OnUpdate() {
    // From 0.6 to 0 in 2 seconds, the delta is -0.6: after half a second `t` is 0.25 and the
    // volume 0.45. The clamp stops a late update from overshooting the target.
    const float t = Engine::Clamp01((Engine::Time::Unscaled() - startAt) / duration);
    Owner().GetComponent<Engine::AudioSource>()->volume = volumeAtStart + t * volumeDelta;
    if (t < 1)
        return;
    Engine::Destroy(this);
    if (completeCallback)
        completeCallback();
}

} // namespace Vornhalt::Audio
