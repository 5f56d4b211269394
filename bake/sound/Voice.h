#pragma once

#include "bake/score/Instrument.h"
#include "bake/sound/Audio.h"

namespace Bake {

class SoundFont;

/// One stroke of an instrument.
struct Stroke {
    int pitch = 60;
    double heldSeconds = 0;
    double secondsPerBeat = 0.5;
};

/// All layers of the instrument sounding one note, from its first frame to the end of its release.
Audio RenderVoice(const Instrument& instrument, const Stroke& stroke, SoundFont& font);

} // namespace Bake
