/*
 * Scales a layout from ems to the area's units and adds a textured rectangle for each visible
 * glyph, fetching it from the shared atlas at a resolution chosen by its size on screen.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Global.h"
#include "engine/render/mesh/MeshData.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {

void AppendText(MeshData& mesh, const TextLayout& layout, const TextPlacement& placement) {
    GlyphAtlas& atlas = Global<GlyphAtlas>();
    const float size = placement.size;
    const int resolution = GlyphAtlas::ResolutionFor(size * placement.pixelScale);
    // The top of the first line. In an area 100 high, text 20 high and centred starts at 50 + 20 *
    // 0.5 = 60 and reaches down to 40.
    const glm::vec2 top = placement.area.Min() + placement.area.Size() * placement.alignment +
                          glm::vec2(0, layout.Size().y * size * (1 - placement.alignment.y));

    layout.ForEachGlyph(placement.alignment.x, [&](FontFace& face, std::uint32_t index, glm::vec2 position,
                                                   const RichText::Style& style) {
        const auto [quad, uv] = atlas.Find(face, index, resolution);
        // Blanks such as spaces have no quad.
        if (quad.width == 0)
            return;
        const bool isTagged = style.color && placement.usesTagColors;
        mesh.AddRect(
            Rect::FromCorners(top + (position + quad.Min()) * size, top + (position + quad.Max()) * size), uv,
            isTagged ? style.color->WithAlpha(style.color->a * placement.color.a) : placement.color);
    });
}

} // namespace Engine
