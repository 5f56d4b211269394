/*
 * Changes the menu track in two phases around one start time. A request only notes the target and
 * sets the start `delay` seconds ahead; the update does the rest, lowering the volume until the
 * start, then swapping the clip and raising the volume again.
 */
#include "audio/channels/MenuMusic.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt::Audio {

ENGINE_REGISTER(MenuMusic);

void MenuMusic::Describe(Engine::Fields& fields) {
    fields("AudioMixer", AudioMixer);
    fields("delay", delay);
    fields("fadeDuration", fadeDuration);
    fields("Volume", Volume);
}

void MenuMusic::OnValidation(const OperationResultHandler&) {
    AssertNotNull(AudioMixer, "AudioMixer");
}

void MenuMusic::OnEnable() {
    if (source)
        return;
    source = Owner().GetComponent<Engine::AudioSource>();
    source->playOnEnable = false;
}

void MenuMusic::TransitionToSong(Ref<Engine::AudioClip> clip) {
    transitionToClip = clip;
    // For a clip that the source already holds, the old start time stands, so the update works out
    // the rise from there.
    if (source->Clip() != clip)
        transitionStartTime = Engine::Time::Unscaled() + delay;
}

void MenuMusic::TransitionOut() {
    isTransitioningOut = true;
    transitionToClip = nullptr;
    transitionStartTime = Engine::Time::Unscaled() + delay;
}

void MenuMusic::OnUpdate() {
    if (!transitionToClip && !isTransitioningOut)
        return;
    const float now = Engine::Time::Unscaled();
    const float start = transitionStartTime;
    if (isTransitioningOut || now < start) {
        // With a delay of 1 and a start at 10, a time of 9.25 gives p = 0.25 and three quarters of
        // `Volume`.
        const float p = Engine::Clamp01(Engine::InverseLerp(start - delay, start, now));
        source->volume = (1 - p) * Volume;
        if (p >= 1)
            isTransitioningOut = false;
    }
    if (now <= start)
        return;
    // After `TransitionOut` the target is null, so this takes the old clip off the source.
    if (source->Clip() != transitionToClip) {
        source->SetClip(transitionToClip);
        source->loop = true;
        source->Play();
    }
    const float q = Engine::Clamp01(Engine::InverseLerp(start, start + fadeDuration, now));
    source->volume = q * Volume;
    // Without a target the next update returns early, which ends the transition.
    if (q >= 1)
        transitionToClip = nullptr;
}

} // namespace Vornhalt::Audio
