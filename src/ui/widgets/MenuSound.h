#pragma once

#include "audio/AudioShortcut.h"

namespace Vornhalt {

/// Plays a sound of `AudioShortcut` from its start, at its own volume.
void PlayMenuSound(int nameHash);

} // namespace Vornhalt
