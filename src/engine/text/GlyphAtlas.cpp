/*
 * Packs distance fields into one texture in rows and remembers where each glyph went. Find answers
 * from that memory; for a new glyph it builds the field, Allocate reserves room on a shelf, and
 * Add copies the texels and works out both rectangles. When neither an old shelf nor a new one has
 * room, StartAfresh forgets everything and raises the generation, so rectangles handed out before
 * no longer hold.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Time.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

constexpr int firstSide = 1024;
constexpr int usualSide = 2048;
constexpr int largestSide = 4096;
constexpr int shelfStep = 8;
/// The outer part of a field's margin is never seen, and is not worth filling.
constexpr float unseenTexels = DistanceField::reach / 2.f;

} // namespace

GlyphAtlas::GlyphAtlas() : texture(CreateAsset<Engine::Texture>()) {
    texture->Resize(glm::ivec2(firstSide), TextureFormat::Alpha8);
}

// Lets a field be magnified by up to a quarter: 40 pixels still take 32 texels, 41 take 64, and
// above 80 it is 128.
int GlyphAtlas::ResolutionFor(float pixelSize) {
    constexpr float mostMagnified = 1.25f;
    for (const int resolution : {32, 64})
        if (pixelSize <= resolution * mostMagnified)
            return resolution;
    return 128;
}

GlyphAtlas::Glyph GlyphAtlas::Find(FontFace& face, std::uint32_t index, int resolution) {
    const std::tuple key(&face, index, resolution);
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    const DistanceField field(face.Outline(index, resolution));
    const Glyph glyph = field.pixels.empty() ? Glyph{} : Add(field, resolution);
    // Stored after Add, which may clear the map on a fresh start; the entry then belongs to the
    // new generation.
    return glyphs[key] = glyph;
}

Ref<Material> GlyphAtlas::Material() {
    if (!material)
        material = Engine::Material::Create(*texture, "shaders/ui/Text");
    return material;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const DistanceField& field, int resolution) {
    const glm::ivec2 corner = Allocate(field.size);
    // Read after Allocate, which may have enlarged the texture.
    const int side = texture->Width();
    const std::span<std::uint8_t> pixels = texture->EditPixels();
    for (int y = 0; y < field.size.y; ++y)
        std::copy_n(&field.pixels[y * field.size.x], field.size.x, &pixels[(corner.y + y) * side + corner.x]);

    const auto seenPart = [&](glm::vec2 origin, float texelsPerUnit) {
        return Rect::FromCorners((origin + unseenTexels) / texelsPerUnit,
                                 (origin + glm::vec2(field.size) - unseenTexels) / texelsPerUnit);
    };
    return {seenPart(field.origin, resolution), seenPart(corner, side)};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    if (std::max(size.x, size.y) > firstSide)
        throw std::runtime_error("A glyph is too large for the atlas");
    // Shelves are whole steps high.
    const int steps = (size.y + shelfStep - 1) / shelfStep;
    // A field 21 texels high takes (21 + 7) / 8 = 3 steps, so a shelf of 24.
    const auto height = static_cast<float>(steps * shelfStep);
    auto shelf = std::ranges::find_if(shelves, [&](const Rect& row) {
        return row.height == height && row.width + size.x <= texture->Width();
    });
    if (shelf == shelves.end()) {
        if (!shelves.empty() && shelves.back().Max().y + height > texture->Height())
            StartAfresh();
        shelf = shelves.insert(shelves.end(), {0, shelves.empty() ? 0 : shelves.back().Max().y, 0, height});
    }
    return {std::exchange(shelf->width, shelf->width + size.x), shelf->y};
}

void GlyphAtlas::StartAfresh() {
    // Filling up twice in one update means that what is shown at once does not fit.
    const int limit = std::exchange(startFrame, Time::Frame()) == Time::Frame() ? largestSide : usualSide;
    const int side = texture->Width();
    // The side doubles up to the limit and never shrinks: 1024 becomes 2048, but 2048 becomes 4096
    // only on a second start in the same frame.
    texture->Resize(glm::ivec2(side < limit ? 2 * side : side), TextureFormat::Alpha8);
    glyphs.clear();
    shelves.clear();
    ++generation;
}

} // namespace Engine
