/*
 * Plays a random clip on a channel's source and then overwrites that source's volume and pitch
 * with random values from the setting's ranges. A crossfade passes on only the clip, so the ranges
 * play no part in it. Loading a referenced clip is separate: a routine polls its request, waiting
 * between looks, until the progress reaches 1.
 */
#include "audio/channels/AudioSetting.h"

#include "audio/channels/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "framework/collections/IListExtensions.h"

namespace Vornhalt::Audio {
namespace {

constexpr float loadCheckSeconds = 0.1f;

} // namespace

ENGINE_REGISTER(AudioSetting);

void AudioSetting::Describe(Engine::Fields& fields) {
    fields("Clips", Clips);
    fields("VolumeLow", VolumeLow);
    fields("VolumeHigh", VolumeHigh);
    fields("PitchLow", PitchLow);
    fields("PitchHigh", PitchHigh);
}

void AudioSetting::ApplyTo(Engine::AudioSource& source, float pVolumeScale) const {
    // With a range of 0.8 to 1 and a scale of 0.5, the volume lands between 0.4 and 0.5. The scale
    // leaves the pitch alone.
    source.volume = Engine::Random::Shared().Range(VolumeLow, VolumeHigh) * pVolumeScale;
    source.pitch = Engine::Random::Shared().Range(PitchLow, PitchHigh);
}

Ref<Engine::AudioClip> AudioSetting::GetRandomClip() const {
    return InCommon::IListExtensions::Random(Clips);
}

Ref<Engine::AudioSource> AudioSetting::Play(Channel* channel, Ref<Engine::AudioClip> clip, float pDelay,
                                            float pMasterVolume) const {
    Channel& target = channel ? *channel : Effects();
    const Ref<Engine::AudioSource> source = target.Play(clip ? clip : GetRandomClip(), pDelay);
    // Has to follow `Play`: the channel gives its own volume to a source as it hands it out, and
    // would replace this one.
    ApplyTo(*source, pMasterVolume);
    return source;
}

Ref<Engine::AudioSource> AudioSetting::PlayOneShot(float pMasterVolume) const {
    const Ref<Engine::AudioSource> source = Effects().PlayOneShot(GetRandomClip());
    ApplyTo(*source, pMasterVolume);
    return source;
}

Ref<Engine::AudioSource> AudioSetting::CrossFade(Channel& channel, float duration, float pToVolume) const {
    return channel.Crossfade(GetRandomClip(), duration, pToVolume);
}

Routine AudioReference::Load() {
    if (resourcePath.empty())
        throw std::invalid_argument(fmt::format("Invalid resource path: {}", resourcePath));
    // A finished load leaves 1 here, and with that the loop below would not run for the next one.
    progress = 0;
    Engine::Resources::Request request(resourcePath, Engine::Wanted::Of<Engine::AudioClip>());
    while (progress < 1) {
        progress = request.IsDone() ? 1 : request.Progress();
        if (progress < 1)
            co_yield Engine::WaitForUnscaledSeconds(loadCheckSeconds);
    }
    payload = request.Result().As<Engine::AudioClip>();
    // The engine loads a clip's samples at once, or logs why it cannot.
    if (payload && !payload->IsLoaded())
        payload->Load();
}

} // namespace Vornhalt::Audio
