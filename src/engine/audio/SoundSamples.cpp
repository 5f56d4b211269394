/*
 * Keeps a clip as 16-bit blocks in slots, filled by a background thread and by callers of
 * `Decode`. Both go through `DecodeBlock` under the `decoding` lock, which guards the reader and
 * the slot bookkeeping. Readers take no lock: they look a block up in the atomic `slotOfBlock`,
 * and the `readers` count holds back the reuse of a slot. `Decode` also moves `followedBlock`,
 * which steers what is decoded next and what a streamed sound lets go.
 */
#include "engine/audio/SoundSamples.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

// Block counts round up: 2500 frames take three blocks, the last holding 452. `slotOfBlock` must
// be declared before `missingBlocks`, whose initial value is its size.
SoundSamples::SoundSamples(std::unique_ptr<SoundReader> soundReader)
    : format(soundReader->Format()),
      slotCount(std::min((format.frameCount + blockFrames - 1) / blockFrames, mostResidentBlocks)),
      samples(std::make_unique_for_overwrite<std::int16_t[]>(slotCount * blockFrames * format.channels)),
      slotOfBlock((format.frameCount + blockFrames - 1) / blockFrames),
      blockInSlot(slotCount, noSlot),
      reader(std::move(soundReader)),
      missingBlocks(BlockCount()) {
    for (std::atomic<std::int64_t>& slot : slotOfBlock)
        slot.store(noSlot, std::memory_order_relaxed);
}

SoundSamples::~SoundSamples() {
    background.request_stop();
    // A stop request does not end a wait on `wakeUps`; the changed count does. `background` is the
    // last member, so it is joined before anything it uses is destroyed.
    ++wakeUps;
    wakeUps.notify_all();
}

std::int16_t SoundSamples::Quantise(float sample) {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    const float scaled = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f) * fullScale;
    // The cast cuts towards zero, so half is added away from zero to round: 0.25 becomes 8191.75,
    // then 8192.25, and is stored as 8192.
    return static_cast<std::int16_t>(scaled + std::copysign(0.5f, scaled));
}

void SoundSamples::DecodeInBackground() {
    background = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Taken before looking for work, so a `Follow` that comes in between changes the count
            // and the wait below returns at once.
            const std::uint64_t seen = wakeUps;
            if (DecodeNextMissingBlock())
                isCallerWaiting.wait(true);
            else if (IsStreamed())
                wakeUps.wait(seen);
            else
                return;
        }
    });
}

void SoundSamples::Decode(std::int64_t firstFrame, std::int64_t frameCount) {
    if (format.frameCount == 0)
        return;
    Follow(firstFrame % format.frameCount / blockFrames);
    // Stops at a block's end, so that a start inside a block does not touch one block too many:
    // from frame 1500, 476 into its block, 392,740 frames reach exactly the end of block 384.
    const std::int64_t mostFrames =
        IsStreamed() ? blocksAhead * blockFrames - firstFrame % format.frameCount % blockFrames
                     : format.frameCount;
    const std::int64_t end = firstFrame + std::min(frameCount, mostFrames);
    for (std::int64_t next = firstFrame; next < end;) {
        const std::int64_t frame = next % format.frameCount;
        if (slotOfBlock[frame / blockFrames] == noSlot) {
            // Raised before the lock is asked for, so the background thread pauses after its
            // current block until the flag is cleared below.
            isCallerWaiting = true;
            const std::lock_guard lock(decoding);
            // The block may have been filled while this waited for the lock; `DecodeBlock` looks
            // again.
            DecodeBlock(frame / blockFrames);
        }
        next += std::min(blockFrames - frame % blockFrames, format.frameCount - frame);
    }
    if (isCallerWaiting.exchange(false))
        isCallerWaiting.notify_one();
}

void SoundSamples::Follow(std::int64_t block) {
    if (followedBlock.exchange(block) != block && IsStreamed()) {
        ++wakeUps;
        wakeUps.notify_one();
    }
}

bool SoundSamples::DecodeNextMissingBlock() {
    const std::lock_guard lock(decoding);
    if (IsStreamed()) {
        for (std::int64_t ahead = 0, first = followedBlock; ahead < blocksAhead; ++ahead)
            if (const std::int64_t block = (first + ahead) % BlockCount(); slotOfBlock[block] == noSlot) {
                DecodeBlock(block);
                return true;
            }
        return false;
    }
    if (missingBlocks == 0)
        return false;
    // Ends because a block is still missing. `DecodeBlock` moves `nextBlock`, so this goes on from
    // a caller's block too.
    while (slotOfBlock[nextBlock] != noSlot)
        nextBlock = (nextBlock + 1) % BlockCount();
    DecodeBlock(nextBlock);
    return true;
}

/// Under the lock. When all are filled, lets go of the block furthest ahead of the one followed, passing
/// over those just behind it, and waits until nobody can be reading it.
std::int64_t SoundSamples::FreeSlot() {
    if (filledSlots < slotCount)
        return filledSlots++;
    const std::int64_t followed = followedBlock;
    // With 1000 blocks, distances ahead wrap round, so the 128 blocks just behind count as 872 to
    // 999 ahead and are passed over.
    const std::int64_t firstBehind = BlockCount() - (slotCount - blocksAhead);
    std::int64_t freed = 0;
    std::int64_t freedAhead = -1;
    for (std::int64_t slot = 0; slot < slotCount; ++slot) {
        const std::int64_t ahead = (blockInSlot[slot] - followed + BlockCount()) % BlockCount();
        if (ahead < firstBehind && ahead > freedAhead) {
            freed = slot;
            freedAhead = ahead;
        }
    }
    // Unlisted before the wait: a reader that arrives later finds no slot, and those already
    // counted are waited for.
    slotOfBlock[blockInSlot[freed]] = noSlot;
    while (readers != 0)
        std::this_thread::yield();
    return freed;
}

void SoundSamples::DecodeBlock(std::int64_t block) {
    if (slotOfBlock[block] != noSlot)
        return;
    const std::int64_t slot = FreeSlot();
    const std::int64_t firstFrame = block * blockFrames;
    std::array<float, 2 * blockFrames> buffer;
    const std::span read(buffer.data(), std::min<std::int64_t>(blockFrames, format.frameCount - firstFrame) *
                                            format.channels);
    if (!reader->Read(firstFrame, read)) {
        std::ranges::fill(read, 0);
        isDamaged = true;
    }
    std::ranges::transform(read, &samples[slot * blockFrames * format.channels], Quantise);
    blockInSlot[slot] = block;
    // Listed only once the samples are written, since a reader may use them as soon as it sees the
    // slot.
    slotOfBlock[block] = slot;
    nextBlock = block;
    if (!IsStreamed() && --missingBlocks == 0)
        reader.reset();
}

} // namespace Engine
