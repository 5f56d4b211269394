#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Engine {

/// The size of the next smaller copy of a picture, which filtering from afar reads: half on each side, at
/// least 1.
glm::ivec2 HalvedSize(glm::ivec2 size);

/// That copy of pixels of `channels` bytes each, row by row. Each of its pixels is the linear sample of the
/// larger picture at its own centre, edges clamped, weighed in 256ths and each step rounded to a byte, as the
/// software device makes the copies itself: so an even side averages pairs.
std::vector<std::uint8_t> HalvedPixels(std::span<const std::uint8_t> pixels, glm::ivec2 size, int channels);

} // namespace Engine
