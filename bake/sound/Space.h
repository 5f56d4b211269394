#pragma once

#include "bake/sound/Audio.h"

namespace Bake {

/// Replaces the audio by its echoes, which alternate between the sides and grow duller.
void TurnIntoEchoes(Audio& audio, double spacingSeconds);

/// Replaces the audio by its reverberation, which falls by 60 decibels in `decaySeconds`.
void TurnIntoReverb(Audio& audio, double decaySeconds);

} // namespace Bake
