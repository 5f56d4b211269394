#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Engine {

struct OutlineEdge {
    glm::vec2 from;
    glm::vec2 to;
};

/// How far each pixel's centre is from an outline, which gives a sharp edge when drawn at any scale.
struct DistanceField {
    /// In pixels: this far outside is 0, this far inside is 255. The text shader has the same number.
    static constexpr int reach = 4;

    /// The edges form closed contours, filled by the non-zero rule. No edges give no pixels.
    explicit DistanceField(std::span<const OutlineEdge> edges);

    /// Its lower left corner in the outline's space.
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    /// Row by row from the bottom.
    std::vector<std::uint8_t> pixels;
};

} // namespace Engine
