#pragma once

#include "engine/math/Noise.h"
#include "engine/math/Random.h"

namespace Vornhalt {

/// A point that wanders smoothly within -1..1 as `t` runs, turning about once a unit.
inline glm::vec2 ShakeNoise(float t) {
    return 2.f * glm::vec2(Engine::PerlinNoise(t, 0), Engine::PerlinNoise(0, t)) - 1.f;
}

/// A `t` to start from, so that no two shakes are alike.
inline float RandomShakeStart() {
    return Engine::Random::Shared().Range(-1000.f, 1000.f);
}

} // namespace Vornhalt
