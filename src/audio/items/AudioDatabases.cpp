/*
 * Data assets that hold the audio mixers and the music's mixer group, with a check that the list
 * of mixers is neither empty nor has gaps.
 */
#include "audio/items/AudioDatabases.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "engine/core/Format.h"

namespace Vornhalt::Modules::AudioModules {

ENGINE_REGISTER(AudioMixerDatabase);
ENGINE_REGISTER(AudioDatabase);

void AudioMixerDatabase::Describe(Engine::Fields& fields) {
    fields("Mixers", Mixers);
}

void AudioMixerDatabase::OnValidation(const OperationResultHandler& handler) {
    if (Mixers.empty())
        handler({"PlayerSnapshots does not contain any AudioMixerSnapshots", false, this});
    // Goes on after a gap, so that one validation reports each empty element with its index.
    for (int i = 0; i < std::ssize(Mixers); ++i)
        if (!Mixers[i])
            handler({Engine::Format("Empty element at {0} in PlayerSnapshots", i), false, this});
}

void AudioDatabase::Describe(Engine::Fields& fields) {
    fields("gameMusicMixerGroup", gameMusicMixerGroup);
}

} // namespace Vornhalt::Modules::AudioModules
