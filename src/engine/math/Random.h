#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

/// Random numbers that depend on the seed alone, the same on every platform (SplitMix64).
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The runtime's own source, seeded with the runtime.
    static Random& Shared();

    std::uint64_t Bits();
    /// From 0 to below 1.
    float Value();
    /// From `lower` to below `upper`; `lower` when that range is empty.
    int Range(int lower, int upper);
    /// Between the two, in either order.
    float Range(float a, float b);

    glm::vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

} // namespace Engine
