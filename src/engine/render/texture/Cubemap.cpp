/*
 * Paints the six faces of a cubemap from a vertical gradient with round glows added. `MakePixels`
 * turns the centre of each pixel into a direction by way of `FaceRotation`, and `PaintedColor`
 * gives the colour seen that way.
 */
#include "engine/render/texture/Cubemap.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Picture.h"

namespace Engine {

ENGINE_REGISTER(Cubemap);

void Cubemap::Glow::Describe(Fields& fields) {
    fields("direction", direction);
    fields("color", color);
    fields("radius", radius);
}

Cubemap::Cubemap() {
    Resize(glm::ivec2(edgeLength));
}

Ref<Cubemap> Cubemap::Create(Object& owner, int edgeLength) {
    const Ref<Cubemap> cubemap = CreateAsset<Cubemap>(owner);
    cubemap->edgeLength = edgeLength;
    // The constructor has already sized the texture by the default edge, so setting the field
    // alone would not be enough.
    cubemap->Resize(glm::ivec2(edgeLength));
    return cubemap;
}

glm::quat Cubemap::FaceRotation(int face) {
    // These turn +z towards +x, -x, +y, -y, +z and -z in that order. `at` throws for a face
    // outside 0..5.
    const std::array<glm::vec3, faceCount> angles{
        {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}}};
    return FromEuler(angles.at(face));
}

void Cubemap::Describe(Fields& fields) {
    fields("size", edgeLength, [this] { Resize(glm::ivec2(edgeLength)); });
    fields("gradient", gradient);
    fields("glows", glows);
}

Color Cubemap::PaintedColor(glm::vec3 direction) const {
    Color color = gradient.Evaluate(Normalized(direction).y);
    for (const Glow& glow : glows) {
        // Falls from 1 at the glow's centre to 0 at its radius. Halfway out it is 0.5, and the
        // smooth step halves that again, so a quarter of the colour is added, scaled by its alpha.
        const float nearness = InverseLerp(glow.radius, 0, Angle(direction, glow.direction));
        color = color + glow.color * (glow.color.a * nearness * SmoothStep(0, 1, nearness));
    }
    return color.WithAlpha(1);
}

std::vector<std::uint8_t> Cubemap::MakePixels() const {
    const int edge = Width();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t{faceCount} * edge * edge * Picture::bytesPerPixel);
    for (int face = 0; face < faceCount; ++face) {
        const glm::quat rotation = FaceRotation(face);
        for (int row = 0; row < edge; ++row) {
            for (int column = 0; column < edge; ++column) {
                // Takes pixel centres to the range -1..1. With an edge of 4, the columns lie at
                // -0.75, -0.25, 0.25 and 0.75.
                const glm::vec2 place = (glm::vec2(column, row) + 0.5f) * (2.f / edge) - 1.f;
                // Rows count downwards while y points up, hence the minus sign.
                const Color color = PaintedColor(rotation * glm::vec3(place.x, -place.y, 1));
                for (const float channel : {color.r, color.g, color.b, color.a})
                    bytes.push_back(ChannelByte(channel));
            }
        }
    }
    return bytes;
}

} // namespace Engine
