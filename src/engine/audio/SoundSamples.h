#pragma once

#include "engine/audio/SoundReader.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// A clip's samples in memory, 16 bits each. They are decoded block by block, so a sound can start anywhere
/// at once, and the mixing thread can tell without waiting whether a block is there.
///
/// A sound longer than `mostResidentBlocks` is streamed: it keeps only that many blocks, those that were
/// asked for last and those just before them, and lets the others go to make room.
class SoundSamples {
public:
    static constexpr int blockFrames = 1024;
    /// About eleven seconds at 48,000 Hz: 2 MB of a stereo song, where all of it would take 12 MB a minute.
    static constexpr std::int64_t mostResidentBlocks = 512;
    /// Of those, how many are decoded ahead of where a streamed sound was last asked for. The rest stay
    /// behind it, for whatever is still playing them.
    static constexpr std::int64_t blocksAhead = 384;
    static constexpr float fullScale = 32767;

    explicit SoundSamples(std::unique_ptr<SoundReader> reader);
    SoundSamples(const SoundSamples&) = delete;
    ~SoundSamples();

    const SoundFormat& Format() const { return format; }
    /// Whether it keeps only a part of its blocks at a time.
    bool IsStreamed() const { return slotCount < std::ssize(slotOfBlock); }
    /// The most frames that it holds at once.
    std::int64_t ResidentFrames() const { return slotCount * blockFrames; }

    /// Has a thread of its own decode ahead, always going on from the last `Decode`: all of the sound, or
    /// `blocksAhead` of a streamed one.
    void DecodeInBackground();
    /// Decodes inside the call whatever is missing of those frames. Past the end they go on from the start.
    /// Of a streamed sound, no more than `blocksAhead` blocks are decoded.
    void Decode(std::int64_t firstFrame, std::int64_t frameCount);

    /// While one lives, no block that `At` gives is let go. Decoding waits for it, so it is not held while
    /// calling `Decode`.
    class Reading {
    public:
        explicit Reading(const SoundSamples& samples) : samples(samples) { ++samples.readers; }
        Reading(const Reading&) = delete;
        ~Reading() { --samples.readers; }

    private:
        const SoundSamples& samples;
    };

    /// The frame's samples, followed by those of the rest of its block; null while they are not decoded.
    /// Only under a `Reading`.
    const std::int16_t* At(std::int64_t frame) const {
        const std::int64_t slot = slotOfBlock[frame / blockFrames].load();
        return slot == noSlot ? nullptr
                              : &samples[(slot * blockFrames + frame % blockFrames) * format.channels];
    }

    /// Whether a block could not be read, and is silent.
    bool IsDamaged() const { return isDamaged; }

    /// Turns a sample into its stored value.
    static std::int16_t Quantise(float sample);

private:
    static constexpr std::int64_t noSlot = -1;

    std::int64_t BlockCount() const { return std::ssize(slotOfBlock); }
    void DecodeBlock(std::int64_t block);
    bool DecodeNextMissingBlock();
    std::int64_t FreeSlot();
    void Follow(std::int64_t block);

    SoundFormat format;
    std::int64_t slotCount;
    std::unique_ptr<std::int16_t[]> samples;
    /// Where each block is in `samples`, or `noSlot`.
    std::vector<std::atomic<std::int64_t>> slotOfBlock;
    /// The block in each slot that is filled, under the lock.
    std::vector<std::int64_t> blockInSlot;
    mutable std::atomic<int> readers = 0;
    std::atomic<bool> isDamaged = false;

    std::mutex decoding;
    /// A mutex is not fair: without this the background thread would take it again at once.
    std::atomic<bool> isCallerWaiting = false;
    std::unique_ptr<SoundReader> reader;
    std::int64_t missingBlocks;
    std::int64_t filledSlots = 0;
    /// Where the background thread goes on with a sound that is decoded whole.
    std::int64_t nextBlock = 0;
    /// The first block of the last `Decode`.
    std::atomic<std::int64_t> followedBlock = 0;
    /// Counts the changes of `followedBlock` and the end, for the background thread to wait on.
    std::atomic<std::uint64_t> wakeUps = 0;
    std::jthread background;
};

} // namespace Engine
