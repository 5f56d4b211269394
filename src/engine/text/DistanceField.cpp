#include "engine/text/DistanceField.h"

#include "engine/math/Vector.h"

namespace Engine {
namespace {

constexpr float reach = DistanceField::reach;

/// The edge is in a space where pixel centres are whole numbers, as it is for `MarkCrossings`.
void LowerDistances(const OutlineEdge& edge, glm::ivec2 size, std::span<float> squaredDistances) {
    const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(glm::min(edge.from, edge.to) - reach)), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + reach), size - 1);
    const glm::vec2 along = edge.to - edge.from;
    const glm::vec2 projector = along / std::max(SquaredLength(along), std::numeric_limits<float>::epsilon());
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::vec2 offset = glm::vec2(x, y) - edge.from;
            float& nearest = squaredDistances[y * size.x + x];
            nearest = std::min(nearest, SquaredLength(offset - along * Clamp01(glm::dot(offset, projector))));
        }
    }
}

/// Notes the edge's direction at the first pixel to its right, in each row that it crosses.
void MarkCrossings(const OutlineEdge& edge, int width, std::span<int> crossings) {
    const auto [bottom, top] = std::minmax(edge.from.y, edge.to.y);
    for (int y = CeilToInt(bottom); y < top; ++y) {
        const int x = CeilToInt(Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, y)));
        crossings[y * width + x] += edge.to.y > edge.from.y ? 1 : -1;
    }
}

} // namespace

DistanceField::DistanceField(std::span<const OutlineEdge> edges) {
    if (edges.empty())
        return;
    glm::vec2 low = edges.front().to;
    glm::vec2 high = low;
    for (const OutlineEdge& edge : edges) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    origin = glm::ivec2(glm::floor(low)) - reach;
    size = glm::ivec2(glm::ceil(high)) + reach - origin;

    const int count = size.x * size.y;
    std::vector<float> squaredDistances(count, reach * reach);
    std::vector<int> crossings(count);
    const glm::vec2 firstCenter = glm::vec2(origin) + 0.5f;
    for (const OutlineEdge& edge : edges) {
        const OutlineEdge shifted{edge.from - firstCenter, edge.to - firstCenter};
        LowerDistances(shifted, size, squaredDistances);
        MarkCrossings(shifted, size.x, crossings);
    }

    // Closed contours bring the winding back to 0 by the end of each row.
    pixels.resize(count);
    for (int i = 0, winding = 0; i < count; ++i) {
        winding += crossings[i];
        const float inwards = std::sqrt(squaredDistances[i]) * (winding != 0 ? 1 : -1);
        pixels[i] = RoundToInt(255 * InverseLerp(-reach, reach, inwards));
    }
}

} // namespace Engine
