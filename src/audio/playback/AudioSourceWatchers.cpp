/*
 * Two components that check the source on their own object in each update and act when it is not
 * playing; while there is no source they wait.
 */
#include "audio/playback/AudioSourceWatchers.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(AudioActionOnStoppedPlaying);
ENGINE_REGISTER(AudioRemoveWhenDonePlaying);

void AudioActionOnStoppedPlaying::OnLateUpdate() {
    const Ref<Engine::AudioSource> source = Owner().GetComponent<Engine::AudioSource>();
    if (source && !source->IsPlaying()) {
        // Requested first, so nothing here touches the component after the callback, whatever that
        // destroys.
        Engine::Destroy(this);
        CallbackOnStoppedPlaying();
    }
}

void AudioRemoveWhenDonePlaying::OnUpdate() {
    if (!audioSource)
        audioSource = Owner().GetComponent<Engine::AudioSource>();
    if (audioSource && !audioSource->IsPlaying())
        Engine::Destroy(Owner());
}

} // namespace Vornhalt
