#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioSource;
} // namespace Engine

namespace Vornhalt::Audio {

/// Cross-fades the looping menu track on its object's source, on real time: the old track fades out over
/// `delay` seconds, and the new one in over `fadeDuration`.
class MenuMusic final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Nothing starts when the source holds that clip already.
    void TransitionToSong(Ref<Engine::AudioClip> clip);
    /// Fades to silence.
    void TransitionOut();

    float Volume = 1;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Engine::AudioMixer> AudioMixer;
    float delay = 1;
    float fadeDuration = 1;
    /// In real time.
    float transitionStartTime = 0;
    Ref<Engine::AudioClip> transitionToClip;
    bool isTransitioningOut = false;
    Ref<Engine::AudioSource> source;
};

} // namespace Vornhalt::Audio
