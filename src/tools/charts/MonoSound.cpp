/*
 * Reads a sound in one go and mixes its channels by their mean.
 */
#include "tools/charts/MonoSound.h"

#include "engine/audio/SoundReader.h"

namespace Vornhalt {

std::optional<MonoSound> ReadMono(Engine::SoundReader& sound) {
    const Engine::SoundFormat format = sound.Format();
    std::vector<float> interleaved(format.frameCount * format.channels);
    if (!sound.Read(0, interleaved))
        return std::nullopt;
    MonoSound mono{std::vector<float>(format.frameCount), format.framesPerSecond};
    // Each sample is divided before it is added, so the mix stays within the range of its
    // channels: 0.8 and 0.4 give 0.6.
    for (std::size_t frame = 0; frame < mono.frames.size(); ++frame)
        for (int channel = 0; channel < format.channels; ++channel)
            mono.frames[frame] += interleaved[frame * format.channels + channel] / format.channels;
    return mono;
}

} // namespace Vornhalt
