#pragma once

namespace Engine {

/// Smooth noise in 0..1 with about one swell per unit; 0.5 where both coordinates are whole.
float PerlinNoise(float x, float y);

} // namespace Engine
