#pragma once

#include "framework/loading/WeakResource.h"
#include "framework/validation/PRDataAsset.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Vornhalt::Audio {

class Channel;

/// Plays a clip chosen at random, with a random volume and pitch, on a channel: the effects channel unless
/// another is given.
class AudioSetting final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The volume replaces the channel's.
    void ApplyTo(Engine::AudioSource& source, float pVolumeScale = 1) const;
    Ref<Engine::AudioClip> GetRandomClip() const;

    /// A random clip when none is given.
    Ref<Engine::AudioSource> Play(Channel* channel = nullptr, Ref<Engine::AudioClip> clip = nullptr,
                                  float pDelay = 0, float pMasterVolume = 1) const;
    Ref<Engine::AudioSource> PlayOneShot(float pMasterVolume = 1) const;
    Ref<Engine::AudioSource> CrossFade(Channel& channel, float duration, float pToVolume) const;

    std::vector<Ref<Engine::AudioClip>> Clips;
    float VolumeLow = 1;
    float VolumeHigh = 1;
    float PitchLow = 1;
    float PitchHigh = 1;
};

/// A clip that is loaded when it is asked for, looked at every tenth of a second, and its samples with it.
class AudioReference final : public WeakResource<Engine::AudioClip> {
public:
    Routine Load() override;
};

} // namespace Vornhalt::Audio
