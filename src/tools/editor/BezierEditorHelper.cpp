/*
 * Packs a path's coordinates into the bytes of a texture, one four-byte pixel for each coordinate.
 */
#include "tools/editor/BezierEditorHelper.h"

#include "engine/render/texture/Texture.h"

#include <algorithm>
#include <cmath>

namespace Vornhalt {

std::array<std::uint8_t, 4> BezierEditorHelper::EncodeFloatRGBA(float v) {
    v = std::clamp(v, 0.f, 1.f);
    // The last factor is not 255 cubed, and the encoding depends on that.
    const glm::vec4 factors(1, 255, 65025, 160581376);
    glm::vec4 encoded = glm::fract(factors * v);
    // Takes from each channel the part that the next one carries: for 0.25, the first goes from
    // 0.25 to 0.25 - 0.75 / 255 = 63 / 255. The right side is built first, from the values before
    // the subtraction.
    encoded -= glm::vec4(encoded.y, encoded.z, encoded.w, 0) / 255.f;
    std::array<std::uint8_t, 4> bytes{};
    for (int channel = 0; channel < 4; ++channel)
        bytes[static_cast<std::size_t>(channel)] =
            static_cast<std::uint8_t>(std::trunc(255 * encoded[channel]));
    return bytes;
}

Ref<Engine::Texture> BezierEditorHelper::EncodeBeizerToTexture(std::span<const glm::vec3> pos, float scale,
                                                               Engine::Object& owner) {
    constexpr int pixelsPerPoint = 3;
    // An empty path still gets a texture one pixel wide.
    const Ref<Engine::Texture> texture =
        Engine::Texture::Create(owner, {std::max<int>(1, pixelsPerPoint * std::ssize(pos)), 1});
    // Blending neighbours would mix the packed bytes of different coordinates.
    texture->filterMode = Engine::FilterMode::Point;
    texture->hasMipmaps = false;
    const std::span<std::uint8_t> bytes = texture->EditPixels();
    for (std::size_t point = 0; point < pos.size(); ++point)
        for (int axis = 0; axis < pixelsPerPoint; ++axis) {
            // With a scale of 100, 25 becomes 0.75, and coordinates beyond 50 either way are
            // clamped.
            const std::array<std::uint8_t, 4> pixel = EncodeFloatRGBA(pos[point][axis] / scale + 0.5f);
            std::ranges::copy(pixel, bytes.begin() +
                                         static_cast<std::ptrdiff_t>((point * pixelsPerPoint + axis) * 4));
        }
    return texture;
}

} // namespace Vornhalt
