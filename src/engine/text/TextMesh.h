#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

class TextLayout;
struct MeshData;

/// Where and how a laid-out text is shown.
struct TextPlacement {
    Rect area;
    /// From (0, 0) at the area's lower left to (1, 1) at its upper right.
    glm::vec2 alignment{0, 1};
    /// Of an em, in the area's units.
    float size = 1;
    /// Screen pixels to one of those units.
    float pixelScale = 1;
    Color color = Color::white;
    /// A colour tag keeps the opacity of `color`.
    bool usesTagColors = true;
};

/// Adds a rectangle for each glyph, to be drawn with the glyph atlas's texture and material.
void AppendText(MeshData& mesh, const TextLayout& layout, const TextPlacement& placement);

} // namespace Engine
