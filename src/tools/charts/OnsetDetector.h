#pragma once

#include <span>
#include <vector>

namespace Engine {
class SoundReader;
}

namespace Vornhalt {

/// Finds where a sound starts to be heard, from the rise of its spectrum alone: what a listener hears,
/// whatever the sound was made from.
namespace OnsetDetector {

/// Seconds of every onset in a mono sound, in order: the same onsets at any rate of the sound.
std::vector<double> Find(std::span<const float> mono, int framesPerSecond);
/// The same for a sound file, its channels mixed. Empty when it cannot be read whole.
std::vector<double> Find(Engine::SoundReader& sound);

/// The share of the times that lie within `reach` seconds of one of the onsets; 0 for no times.
double ShareNear(std::span<const double> times, std::span<const double> onsets, double reach);

} // namespace OnsetDetector

} // namespace Vornhalt
