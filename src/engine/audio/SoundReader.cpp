/*
 * Decodes sound files through libsndfile, once an Ogg file has passed its header check. A read
 * that goes on where the last one ended reaches the decoder directly; any other goes through
 * `Seek` first, so `nextFrame` has to match the decoder's real position.
 */
#include "engine/audio/SoundReader.h"

#include "engine/audio/OggFile.h"

#include <algorithm>
#include <array>
#include <sndfile.hh>
#include <stdexcept>

namespace Engine {
namespace {

class SoundFile final : public SoundReader {
public:
    explicit SoundFile(const std::filesystem::path& path) : file(path.c_str()) {
        if (file.error())
            throw std::runtime_error(file.strError());
    }

    SoundFormat Format() const override { return {file.channels(), file.samplerate(), file.frames()}; }

    bool Read(std::int64_t firstFrame, std::span<float> samples) override {
        const sf_count_t count = samples.size() / file.channels();
        // A read that comes up short counts as failed, even though some samples were filled.
        const bool isRead =
            (firstFrame == nextFrame || Seek(firstFrame)) && file.readf(samples.data(), count) == count;
        // After a failure the decoder's position is in doubt. No valid frame equals -1, so the
        // next read has to seek.
        nextFrame = isRead ? firstFrame + count : unknownFrame;
        return isRead;
    }

private:
    static constexpr std::int64_t unknownFrame = -1;
    static constexpr std::int64_t longestPageFrames = 256 * 1024;

    /// In an Ogg file, libsndfile 1.2.0 misses a frame on the last page, and one less than two seconds ahead
    /// unless it has just been rewound.
    bool Seek(std::int64_t frame) {
        // Lands well before the last page and decodes the rest. With 1,000,000 frames, a seek to
        // 900,000 lands at 737,856 and skips 162,144; one to 500,000 lands there directly.
        const std::int64_t safeFrame = std::clamp<std::int64_t>(file.frames() - longestPageFrames, 0, frame);
        if (file.seek(0, SEEK_SET) != 0 || file.seek(safeFrame, SEEK_SET) != safeFrame)
            return false;
        std::array<float, 4096> skipped;
        for (std::int64_t left = frame - safeFrame; left > 0;) {
            // Counts whole frames: 2048 at a time in stereo.
            const sf_count_t count =
                file.readf(skipped.data(), std::min(left, std::ssize(skipped) / file.channels()));
            if (count <= 0)
                return false;
            left -= count;
        }
        return true;
    }

    SndfileHandle file;
    std::int64_t nextFrame = 0;
};

} // namespace

std::unique_ptr<SoundReader> OpenSoundFile(const std::filesystem::path& file) {
    if (OggFile::IsOgg(file))
        OggFile::CheckHeaders(file);
    return std::make_unique<SoundFile>(file);
}

} // namespace Engine
