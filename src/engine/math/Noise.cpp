/*
 * Blends four tilted planes, one from each corner of the cell around the point. The tilts come
 * from a hash of the corner, so neighbouring cells agree along their shared edge.
 */
#include "engine/math/Noise.h"

#include "engine/math/Scalar.h"

#include <cstdint>

namespace Engine {
namespace {

/// The height, at an offset from a lattice point, of the randomly tilted plane through that point.
float Tilt(std::uint32_t cellX, std::uint32_t cellY, float x, float y) {
    std::uint32_t hash = cellX * 0x9E3779B1u ^ cellY * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    // The top two bits pick one of four diagonal tilts.
    return (hash & 0x80000000u ? x : -x) + (hash & 0x40000000u ? y : -y);
}

// Flat at 0 and 1, so that cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    const auto left = static_cast<std::uint32_t>(FloorToInt(x));
    const auto bottom = static_cast<std::uint32_t>(FloorToInt(y));
    x -= std::floor(x);
    y -= std::floor(y);
    const float lower = Lerp(Tilt(left, bottom, x, y), Tilt(left + 1, bottom, x - 1, y), Fade(x));
    const float upper =
        Lerp(Tilt(left, bottom + 1, x, y - 1), Tilt(left + 1, bottom + 1, x - 1, y - 1), Fade(x));
    return Clamp01(0.5f + 0.5f * Lerp(lower, upper, Fade(y)));
}

} // namespace Engine
