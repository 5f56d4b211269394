#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

#include <map>

namespace Engine {

class FontFace;
class Material;
class Texture;
struct DistanceField;

/// The one texture that holds the distance fields of all glyphs in use; reached as `Global<GlyphAtlas>()`.
class GlyphAtlas {
public:
    struct Glyph {
        /// In ems from its origin; empty for a blank.
        Rect quad;
        Rect uv;
    };

    GlyphAtlas();

    /// The one of a few field sizes, in texels to the em, that keeps text of this many pixels sharp.
    static int ResolutionFor(float pixelSize);

    /// Adds the glyph if it is new. A full atlas starts afresh, larger if need be.
    Glyph Find(FontFace& face, std::uint32_t index, int resolution);
    /// Counts the fresh starts. What was found in an earlier generation is no longer in the texture.
    int Generation() const { return generation; }

    Ref<Engine::Texture> Texture() const { return texture; }
    Ref<Engine::Material> Material();

private:
    Glyph Add(const DistanceField& field, int resolution);
    glm::ivec2 Allocate(glm::ivec2 size);
    void StartAfresh();

    Ref<Engine::Texture> texture;
    Ref<Engine::Material> material;
    std::map<std::tuple<const FontFace*, std::uint32_t, int>, Glyph> glyphs;
    /// Rows of glyphs of about one height, each filled as far as its width.
    std::vector<Rect> shelves;
    int generation = 0;
    int startFrame = -1;
};

} // namespace Engine
