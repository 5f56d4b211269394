/*
 * Draws every number from one 64-bit state that each call advances, so the order of calls decides
 * the results.
 */
#include "engine/math/Random.h"

#include "engine/core/Global.h"
#include "engine/math/Scalar.h"

namespace Engine {

Random& Random::Shared() {
    return Global<Random>();
}

std::uint64_t Random::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float Random::Value() {
    constexpr int precision = std::numeric_limits<float>::digits;
    // Keeps 24 bits, which a float holds exactly; the largest result is 16777215 / 16777216, so
    // rounding never reaches 1.
    return static_cast<float>(Bits() >> (64 - precision)) / (1 << precision);
}

int Random::Range(int lower, int upper) {
    // The full range of `int` has more values than an `int` can count.
    const std::int64_t count = std::int64_t{upper} - lower;
    return count <= 0 ? lower : static_cast<int>(lower + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float a, float b) {
    return Lerp(a, b, Value());
}

glm::vec3 Random::OnUnitSphere() {
    const float angle = Range(0.f, 2 * pi);
    // An even height gives an even spread over the sphere.
    const float z = Range(-1.f, 1.f);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

} // namespace Engine
