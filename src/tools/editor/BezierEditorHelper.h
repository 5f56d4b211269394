#pragma once

#include "engine/math/Color.h"
#include "framework/Vocabulary.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace Engine {
class Object;
class Texture;
} // namespace Engine

namespace Vornhalt {

struct FlyArea;
namespace Level {
struct ImprovedSpline;
}

/// The track tools' helpers. The drawing ones draw nothing in the game; the encoder packs a path into a
/// texture for a shader to read.
class BezierEditorHelper final {
public:
    using FlyAreaAt = std::function<FlyArea(float distance)>;

    static void DrawPath(std::span<const glm::vec3> /*path*/, float /*width*/, Engine::Color /*color*/,
                         bool /*drawLengths*/) {}
    static void DrawFreeflyAreas(const Level::ImprovedSpline& /*spline*/,
                                 std::span<const FlyArea> /*areas*/) {}
    static void DrawFreeflyArea(const Level::ImprovedSpline& /*spline*/, const FlyAreaAt& /*flyAreaAt*/,
                                float /*zInterval*/) {}
    static void DrawMesh(const Level::ImprovedSpline& /*spline*/, float /*width*/, int /*rows*/) {}

    /// A value from 0 to 1 spread over four bytes, the first the coarsest.
    static std::array<std::uint8_t, 4> EncodeFloatRGBA(float v);
    /// A texture one pixel high with three pixels a point, for x, y and z: each is a coordinate over `scale`
    /// plus a half. It belongs to `owner`.
    static Ref<Engine::Texture> EncodeBeizerToTexture(std::span<const glm::vec3> pos, float scale,
                                                      Engine::Object& owner);
};

} // namespace Vornhalt
