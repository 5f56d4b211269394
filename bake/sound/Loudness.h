#pragma once

#include "bake/sound/Audio.h"

#include <optional>

namespace Bake {

/// Integrated loudness in LUFS by ITU-R BS.1770, which passes over quiet stretches; none for silence.
std::optional<double> MeasureLoudness(std::span<const Frame> audio);

/// Turns the audio down smoothly around every peak above `ceiling`, without delaying it. In a loop the two
/// ends are neighbours.
void Limit(Audio& audio, float ceiling, bool loops);

} // namespace Bake
