#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

struct SoundFormat {
    int channels = 1; ///< One or two.
    int framesPerSecond = 1;
    std::int64_t frameCount = 0;

    bool operator==(const SoundFormat&) const = default;
};

/// Decodes one sound. It is used by one thread at a time, but not always the same one.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    virtual SoundFormat Format() const = 0;
    /// Fills `samples`, channels interleaved, from that frame on: mostly where the last read ended. False
    /// when the sound is damaged there. Must not throw.
    virtual bool Read(std::int64_t firstFrame, std::span<float> samples) = 0;
};

/// An Ogg Vorbis or WAV file. Throws a `std::runtime_error` when it is neither, or its start is damaged.
std::unique_ptr<SoundReader> OpenSoundFile(const std::filesystem::path& file);

} // namespace Engine
