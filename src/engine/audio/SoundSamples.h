#pragma once

#include "engine/audio/SoundReader.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// A clip's samples in memory, 16 bits each. They are decoded block by block, so a song can start anywhere
/// at once, and the mixing thread can tell without waiting whether a block is there.
class SoundSamples {
public:
    static constexpr int blockFrames = 1024;
    static constexpr float fullScale = 32767;

    explicit SoundSamples(std::unique_ptr<SoundReader> reader);

    const SoundFormat& Format() const { return format; }

    /// Has a thread of its own decode all of it, always going on from the last `Decode`.
    void DecodeInBackground();
    /// Decodes inside the call whatever is missing of those frames. Past the end they go on from the start.
    void Decode(std::int64_t firstFrame, std::int64_t frameCount);

    /// The frame's samples, followed by those of the rest of its block; null while they are not decoded.
    const std::int16_t* At(std::int64_t frame) const {
        return isDecoded[frame / blockFrames].load(std::memory_order_acquire)
                   ? &samples[frame * format.channels]
                   : nullptr;
    }

    /// Whether a block could not be read, and is silent.
    bool IsDamaged() const { return isDamaged; }

private:
    void DecodeBlock(std::size_t block);
    bool DecodeNextMissingBlock();

    SoundFormat format;
    std::unique_ptr<std::int16_t[]> samples;
    std::vector<std::atomic<bool>> isDecoded;
    std::atomic<bool> isDamaged = false;

    std::mutex decoding;
    /// A mutex is not fair: without this the background thread would take it again at once.
    std::atomic<bool> isCallerWaiting = false;
    std::unique_ptr<SoundReader> reader;
    std::size_t missingBlocks;
    std::size_t nextBlock = 0;
    std::jthread background;
};

} // namespace Engine
