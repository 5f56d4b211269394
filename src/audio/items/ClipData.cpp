/*
 * Lists a clip's two references by name, so that the engine's fields can reach them.
 */
#include "audio/items/ClipData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"

namespace Vornhalt::Modules::AudioModules {

void ClipData::Describe(Engine::Fields& fields) {
    fields("AudioClip", AudioClip);
    fields("OutputGroup", OutputGroup);
}

} // namespace Vornhalt::Modules::AudioModules
