/*
 * Basic operations on stereo frames, and the writer that stores them as a sound file. The mixing
 * and fading functions change the audio in place and limit themselves to the frames that exist, so
 * short or empty spans need no special care from the caller.
 */
#include "bake/sound/Audio.h"

#include <memory>
#include <numbers>
#include <sndfile.h>
#include <stdexcept>

namespace Bake {

Frame PanGains(double position) {
    // Maps -1 to 1 onto a quarter circle, so the squares of the two gains always add up to 2 and
    // the power stays even. At -1 the gains are about 1.41 and 0.
    const double angle = (position + 1) * std::numbers::pi / 4;
    return Frame{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))} *
           std::numbers::sqrt2_v<float>;
}

float Peak(std::span<const Frame> audio) {
    float peak = 0;
    for (const Frame frame : audio)
        peak = std::max(peak, frame.Peak());
    return peak;
}

void Amplify(std::span<Frame> audio, float gain) {
    for (Frame& frame : audio)
        frame *= gain;
}

void MixInto(std::span<Frame> target, std::span<const Frame> source, float gain) {
    const std::size_t count = std::min(target.size(), source.size());
    for (std::size_t i = 0; i < count; ++i)
        target[i] += source[i] * gain;
}

void FadeIn(std::span<Frame> audio, double seconds) {
    // A fade longer than the audio is shortened to fit. With no frames the loop does not run, so
    // nothing is divided by 0.
    const std::size_t count = std::min(audio.size(), ToFrames(seconds));
    for (std::size_t i = 0; i < count; ++i)
        audio[i] *= static_cast<float>(i) / count;
}

void FadeOut(std::span<Frame> audio, double seconds) {
    const std::size_t count = std::min(audio.size(), ToFrames(seconds));
    // Counts back from the end: the last frame is multiplied by 0, and the gain rises towards the
    // middle.
    for (std::size_t i = 0; i < count; ++i)
        audio[audio.size() - 1 - i] *= static_cast<float>(i) / count;
}

void WriteAudio(const std::filesystem::path& file, std::span<const Frame> audio) {
    const bool compressed = file.extension() == ".ogg";
    SF_INFO info{.samplerate = sampleRate,
                 .channels = 2,
                 .format = compressed ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // Closes the file as well when a later step throws.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    const auto require = [&](bool success) {
        if (!success)
            throw std::runtime_error("Cannot write " + file.string() + ": " + sf_strerror(sound.get()));
    };
    require(sound != nullptr);
    double quality = 0.6;
    if (compressed)
        sf_command(sound.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The Vorbis encoder keeps what it is handed at once on the stack.
    constexpr std::size_t framesPerWrite = 4096;
    for (std::size_t done = 0; done < audio.size(); done += framesPerWrite) {
        const auto count = static_cast<sf_count_t>(std::min(framesPerWrite, audio.size() - done));
        // A Frame is two floats side by side, which is the interleaved order the library reads.
        // Counts are in frames, so 10000 of them go out as 4096, 4096 and 1808.
        require(sf_writef_float(sound.get(), &audio[done].left, count) == count);
    }
    // Closed by hand because the last data may be written only now and could fail. Releasing the
    // pointer first prevents a second close.
    require(sf_close(sound.release()) == 0);
}

} // namespace Bake
