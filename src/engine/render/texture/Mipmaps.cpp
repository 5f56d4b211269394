/*
 * Makes a picture of bytes half as large on each side, one step per call. HalvedPixels takes one
 * of two paths: with both sides even, each result pixel is the mean of a 2 by 2 block; otherwise a
 * table of taps is built for each axis, and each pixel blends up to four neighbours. Both blend
 * along the rows first and between the rows second, rounding after each step, so a change of that
 * order would change bytes.
 */
#include "engine/render/texture/Mipmaps.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Where a linear sample at a smaller pixel's centre reads the larger row or column: two neighbours and the
/// weight of the second in 256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

// One tap for each smaller row or column. From 5 to 2, index 0 reads at 0.5 * 5 / 2 - 0.5 = 0.75,
// which is 192 in 256ths: neighbours 0 and 1, weight 192. Index 1 reads at 3.25: neighbours 3 and
// 4, weight 64.
std::vector<Tap> Taps(int larger, int smaller) {
    std::vector<Tap> taps(smaller);
    for (int index = 0; index < smaller; ++index) {
        const float at = (index + 0.5f) * static_cast<float>(larger) / static_cast<float>(smaller) - 0.5f;
        const int fixed = static_cast<int>(std::lround(at * 256));
        const int first = fixed >> 8;
        // With a side of 1 both neighbours clamp to 0, so that side passes through unchanged.
        taps[index] = {std::clamp(first, 0, larger - 1), std::clamp(first + 1, 0, larger - 1), fixed & 255};
    }
    return taps;
}

/// From one byte towards another by a weight in 256ths, rounded.
int Lerp(int from, int to, int weight) {
    // The shift rounds down for negative differences too: from 10 to 7 by 128 gives 10 - 1 = 9,
    // the same as (10 + 7 + 1) >> 1 on the even path.
    return from + (((to - from) * weight + 128) >> 8);
}

/// The same for even sides, where every sample is the rounded mean of two rounded means.
std::vector<std::uint8_t> HalvedEvenPixels(std::span<const std::uint8_t> pixels, glm::ivec2 size,
                                           int channels) {
    const glm::ivec2 halved = size / 2;
    std::vector<std::uint8_t> result(static_cast<std::size_t>(halved.x) * halved.y * channels);
    const std::size_t stride = static_cast<std::size_t>(size.x) * channels;
    std::uint8_t* out = result.data();
    for (int y = 0; y < halved.y; ++y) {
        const std::uint8_t* lower = &pixels[2 * y * stride];
        const std::uint8_t* upper = lower + stride;
        // The channel loop moves both pointers over one pixel, and this step skips the second of
        // the pair, which was read through `lower[channels]`.
        for (int x = 0; x < halved.x; ++x, lower += channels, upper += channels) {
            for (int channel = 0; channel < channels; ++channel, ++lower, ++upper) {
                const int below = (lower[0] + lower[channels] + 1) >> 1;
                const int above = (upper[0] + upper[channels] + 1) >> 1;
                *out++ = static_cast<std::uint8_t>((below + above + 1) >> 1);
            }
        }
    }
    return result;
}

} // namespace

glm::ivec2 HalvedSize(glm::ivec2 size) {
    // A side of 1 stays 1 while the other still shrinks: 5 by 1 becomes 2 by 1.
    return glm::max(size / 2, 1);
}

std::vector<std::uint8_t> HalvedPixels(std::span<const std::uint8_t> pixels, glm::ivec2 size, int channels) {
    if (size.x % 2 == 0 && size.y % 2 == 0)
        return HalvedEvenPixels(pixels, size, channels);
    const glm::ivec2 halved = HalvedSize(size);
    const std::vector<Tap> columns = Taps(size.x, halved.x);
    const std::vector<Tap> rows = Taps(size.y, halved.y);
    std::vector<std::uint8_t> result(static_cast<std::size_t>(halved.x) * halved.y * channels);
    const auto at = [&](int x, int y, int channel) -> int {
        return pixels[(static_cast<std::size_t>(y) * size.x + x) * channels + channel];
    };
    std::uint8_t* out = result.data();
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            for (int channel = 0; channel < channels; ++channel) {
                const int lower = Lerp(at(column.first, row.first, channel),
                                       at(column.second, row.first, channel), column.weight);
                const int upper = Lerp(at(column.first, row.second, channel),
                                       at(column.second, row.second, channel), column.weight);
                *out++ = static_cast<std::uint8_t>(Lerp(lower, upper, row.weight));
            }
        }
    }
    return result;
}

} // namespace Engine
