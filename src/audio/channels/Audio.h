#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "framework/pools/Pool.h"

#include <span>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

/// A simpler layer of sound than the audio module's: clips played straight on pooled sources, grouped in
/// named channels.
namespace Vornhalt::Audio {

/// Sources handed out with one volume and mute state. A source goes back to the channel at the end of the
/// first update in which it is not playing, or when a fade-out ends; whichever comes second is ignored.
class Channel {
public:
    static constexpr std::string_view poolKey = "AudioSource";

    Channel(std::string pName, bool pDontDestroyOnload, int pPreCreateAmount = 0);

    const std::string& Name() const { return name; }
    bool Mute() const { return _mute; }
    /// Also for every source in use.
    void SetMute(bool mute);

    /// After `pDelay` seconds when that is above 0.
    Ref<Engine::AudioSource> Play(Ref<Engine::AudioClip> pClip, float pDelay = 0);
    Ref<Engine::AudioSource> PlayOneShot(Ref<Engine::AudioClip> pAudioClip);
    /// Fades the main source to the clip: up, when it holds that clip already, or else over to a new source
    /// while the old one fades out.
    Ref<Engine::AudioSource> Crossfade(Ref<Engine::AudioClip> audioClip, float duration, float pToVolume);
    /// Fades every source in use out and then takes it back.
    void FadeOutAndReturnActive(float duration);
    /// Unset when no source in use holds it.
    Ref<Engine::AudioSource> GetAudioSourceByClip(Ref<Engine::AudioClip> pAudioClip) const;
    /// Ignores a source that is not in use.
    void Return(Ref<Engine::AudioSource> source);
    /// Destroys every source.
    void Dispose();

    std::span<const Ref<Engine::AudioSource>> InUse() const { return _audioSourcePool().InUse; }
    std::span<const Ref<Engine::AudioSource>> Free() const { return _audioSourcePool().Free; }

    /// Given to every source that it hands out.
    float Volume = 1;

private:
    using Sources = Collections::PoolCollection<Engine::AudioSource>;

    Sources& _audioSourcePool() const { return _pool.GetPoolCollection<Engine::AudioSource>(poolKey); }
    Ref<Engine::AudioSource> GetOrCreateAudioSource();
    void SetupAudio(Ref<Engine::AudioSource> source);
    void ResetAudio(Ref<Engine::AudioSource> source);
    Ref<Engine::AudioSource> CreateAudio();
    Ref<Engine::AudioSource> CreateAudioSourceSceneObject();
    static void DestroyAudio(Engine::AudioSource& source);
    void FadeOutAndReturn(Ref<Engine::AudioSource> source, float duration);

    std::string name;
    bool _mute = false;
    bool _dontDestroyOnload = false;
    mutable Collections::Pool _pool;
    Ref<Engine::AudioSource> _mainAudioSource;
};

// The three channels, made on first use.
Channel& Music();
Channel& Effects();
Channel& Ambience();

/// Moves the volume of the source on its object to a value over real time, also while the game's time
/// stands still, and then removes itself.
class AudioFade final : public Engine::Component {
public:
    /// Another call starts again and replaces the callback.
    void FadeTo(float pToVolume, float duration, Action CompleteCallback = {});

private:
    void OnUpdate() override;

    float startAt = 0;
    float duration = 0;
    float volumeAtStart = 0;
    float volumeDelta = 0;
    Action completeCallback;
};

} // namespace Vornhalt::Audio
