/*
 * Passes the sound's hash on to the audio module's current provider.
 */
#include "ui/widgets/MenuSound.h"

#include "audio/AudioModule.h"

namespace Vornhalt {

void PlayMenuSound(int nameHash) {
    Modules::AudioModules::AudioModule::AudioProvider().Play(nameHash);
}

} // namespace Vornhalt
