#include "engine/audio/SoundSamples.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

std::int16_t Quantise(float sample) {
    const float scaled = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f) * SoundSamples::fullScale;
    return static_cast<std::int16_t>(scaled + std::copysign(0.5f, scaled));
}

} // namespace

SoundSamples::SoundSamples(std::unique_ptr<SoundReader> soundReader)
    : format(soundReader->Format()),
      samples(std::make_unique_for_overwrite<std::int16_t[]>(format.frameCount * format.channels)),
      isDecoded((format.frameCount + blockFrames - 1) / blockFrames),
      reader(std::move(soundReader)),
      missingBlocks(isDecoded.size()) {}

void SoundSamples::DecodeInBackground() {
    background = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested() && DecodeNextMissingBlock())
            isCallerWaiting.wait(true);
    });
}

void SoundSamples::Decode(std::int64_t firstFrame, std::int64_t frameCount) {
    const std::int64_t end = firstFrame + std::min(frameCount, format.frameCount);
    for (std::int64_t next = firstFrame; next < end;) {
        const std::int64_t frame = next % format.frameCount;
        if (!At(frame)) {
            isCallerWaiting = true;
            const std::lock_guard lock(decoding);
            DecodeBlock(frame / blockFrames);
        }
        next += std::min(blockFrames - frame % blockFrames, format.frameCount - frame);
    }
    if (isCallerWaiting.exchange(false))
        isCallerWaiting.notify_one();
}

bool SoundSamples::DecodeNextMissingBlock() {
    const std::lock_guard lock(decoding);
    if (missingBlocks == 0)
        return false;
    while (isDecoded[nextBlock])
        nextBlock = (nextBlock + 1) % isDecoded.size();
    DecodeBlock(nextBlock);
    return true;
}

void SoundSamples::DecodeBlock(std::size_t block) {
    if (isDecoded[block])
        return;
    const std::int64_t firstFrame = block * blockFrames;
    std::array<float, 2 * blockFrames> buffer;
    const std::span read(buffer.data(), std::min<std::int64_t>(blockFrames, format.frameCount - firstFrame) *
                                            format.channels);
    if (!reader->Read(firstFrame, read)) {
        std::ranges::fill(read, 0);
        isDamaged = true;
    }
    std::ranges::transform(read, &samples[firstFrame * format.channels], Quantise);
    isDecoded[block].store(true, std::memory_order_release);
    nextBlock = block;
    if (--missingBlocks == 0)
        reader.reset();
}

} // namespace Engine
