#include "engine/render/texture/Mipmaps.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Where a linear sample at a smaller pixel's centre reads the larger row or column: two neighbours and the
/// share of the second.
struct Tap {
    int first;
    int second;
    float share;
};

std::vector<Tap> Taps(int larger, int smaller) {
    std::vector<Tap> taps(smaller);
    for (int index = 0; index < smaller; ++index) {
        const float at = (index + 0.5f) * static_cast<float>(larger) / static_cast<float>(smaller) - 0.5f;
        const float below = std::floor(at);
        const int first = static_cast<int>(below);
        taps[index] = {std::clamp(first, 0, larger - 1), std::clamp(first + 1, 0, larger - 1), at - below};
    }
    return taps;
}

/// Each step of the sample is rounded to a whole byte.
float Rounded(float value) {
    return std::floor(value + 0.5f);
}

} // namespace

glm::ivec2 HalvedSize(glm::ivec2 size) {
    return glm::max(size / 2, 1);
}

std::vector<std::uint8_t> HalvedPixels(std::span<const std::uint8_t> pixels, glm::ivec2 size, int channels) {
    const glm::ivec2 halved = HalvedSize(size);
    const std::vector<Tap> columns = Taps(size.x, halved.x);
    const std::vector<Tap> rows = Taps(size.y, halved.y);
    std::vector<std::uint8_t> result(static_cast<std::size_t>(halved.x) * halved.y * channels);
    const auto at = [&](int x, int y, int channel) -> float {
        return pixels[(static_cast<std::size_t>(y) * size.x + x) * channels + channel];
    };
    std::uint8_t* out = result.data();
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            for (int channel = 0; channel < channels; ++channel) {
                const float lower = Rounded(std::lerp(at(column.first, row.first, channel),
                                                      at(column.second, row.first, channel), column.share));
                const float upper = Rounded(std::lerp(at(column.first, row.second, channel),
                                                      at(column.second, row.second, channel), column.share));
                *out++ = static_cast<std::uint8_t>(Rounded(std::lerp(lower, upper, row.share)));
            }
        }
    }
    return result;
}

} // namespace Engine
