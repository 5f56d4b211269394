/*
 * Creates the audio manager on demand from the scene's template and runs its queue in every late
 * update once it exists.
 */
#include "audio/AudioRoot.h"

#include "audio/playback/AudioManager.h"
#include "audio/playback/AudioObject.h"
#include "engine/content/Fields.h"

namespace Vornhalt::Modules::AudioModules {

ENGINE_REGISTER(AudioRoot);

// Defined here, where `AudioManager` is a complete type, as the `unique_ptr` to it requires.
AudioRoot::AudioRoot() = default;
AudioRoot::~AudioRoot() = default;

void AudioRoot::Describe(Engine::Fields& fields) {
    fields("PreWarmAudioObjects", PreWarmAudioObjects);
    fields("AudioTemplate", AudioTemplate);
}

// Whichever asks first, `OnStart` or the audio module, builds it; later calls return the same one.
AudioManager& AudioRoot::GetAudioManagerInstance() {
    if (!audioManager)
        audioManager = std::make_unique<AudioManager>(AudioTemplate, Transform(), PreWarmAudioObjects);
    return *audioManager;
}

void AudioRoot::OnValidateSceneRoot(const OperationResultHandler&) {
    AssertField(AudioTemplate, "AudioTemplate");
}

void AudioRoot::OnLateUpdate() {
    if (audioManager)
        audioManager->RunQueue();
}

} // namespace Vornhalt::Modules::AudioModules
