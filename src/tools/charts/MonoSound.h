#pragma once

#include <optional>
#include <vector>

namespace Engine {
class SoundReader;
}

namespace Vornhalt {

/// A whole sound, its channels mixed into one.
struct MonoSound {
    std::vector<float> frames;
    int framesPerSecond = 1;

    double Seconds() const { return static_cast<double>(frames.size()) / framesPerSecond; }
};

/// Nothing when the sound cannot be read whole.
std::optional<MonoSound> ReadMono(Engine::SoundReader& sound);

} // namespace Vornhalt
