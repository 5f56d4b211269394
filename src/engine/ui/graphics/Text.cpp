/*
 * Turns a string into glyph triangles in stages: shaping, breaking into lines, then placing.
 * `isShaped` lets a change of size or width skip the first. Measuring, fitting and building share
 * one `layout`, which holds the lines of the latest `LayOut` call. The mesh also depends on the
 * glyph atlas, whose generation `IsStale` watches.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

ENGINE_REGISTER(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    const auto reshape = [this] { MarkReshaped(); };
    const auto remeasure = [this] { MarkRemeasured(); };
    const auto markDirty = [this] { MarkDirty(); };
    fields("text", text, reshape);
    fields("font", font);
    fields("size", fontSize, remeasure);
    fields("minSize", minFontSize, markDirty);
    fields("bold", options.isBold, reshape);
    fields("richText", options.readsTags, reshape);
    fields("align", alignment);
    fields("wrap", wraps, remeasure);
    fields("letterSpacing", spacing.letter, remeasure);
    fields("lineSpacing", spacing.line, remeasure);
    fields("shadowColor", shadowColor, markDirty);
    fields("shadowOffset", shadowOffset, markDirty);
}

SizeWish Text::Measure(int axis) {
    // The height is measured at the rectangle's present width, so that width has to be settled
    // first.
    return {.preferred =
                LayOut(fontSize, axis == 0 ? TextLayout::unlimited : RectTransform().Size().x)[axis]};
}

Ref<Texture> Text::ShownTexture() const {
    return Global<GlyphAtlas>().Texture();
}

void Text::SetString(std::string_view newText) {
    if (newText == text)
        return;
    text = newText;
    MarkReshaped();
}

float Text::ShownFontSize() {
    constexpr int halvings = 7;
    if (minFontSize <= 0 || minFontSize >= fontSize || FitsAt(fontSize))
        return fontSize;
    float fitting = minFontSize;
    float tooLarge = fontSize;
    // Each round halves the range: between 10 and 40, seven leave a gap of about 0.23. The lower
    // end is returned, which is a size that fitted, or the minimum if no trial did.
    for (int i = 0; i < halvings; ++i) {
        const float middle = (fitting + tooLarge) / 2;
        (FitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void Text::PrepareGlyphs(std::string_view letters) const {
    const Ref<Canvas> canvas = Canvas::RootOf(Owner());
    // A layout of its own keeps the shown one untouched. The mesh is dropped afterwards.
    TextLayout sample;
    sample.Shape(letters, ShownFont(), {.isBold = options.isBold, .readsTags = false});
    sample.BreakLines(TextLayout::unlimited, {});
    MeshData unseen;
    AppendText(unseen, sample, {.size = fontSize, .pixelScale = canvas ? canvas->ScaleFactor() : 1});
}

void Text::Build(MeshData& mesh, float pixelScale) {
    // Read before any glyph is appended: should the generation rise during the build, the mesh
    // counts as stale and is built again.
    atlasGeneration = Global<GlyphAtlas>().Generation();
    const Rect area = RectTransform().LocalRect();
    const TextPlacement placement{area, ToFraction(alignment), ShownFontSize(), pixelScale, color};
    if (!(placement.size > 0))
        return;
    // Needed even after `ShownFontSize`, whose last trial may have broken the lines for another
    // size.
    LayOut(placement.size, area.width);
    // The shadow goes in first so that the letters are drawn over it. Its alpha follows the
    // text's: 0.5 and 0.5 give 0.25.
    if (shadowColor.a > 0) {
        TextPlacement shadow = placement;
        shadow.area = Rect::FromCorners(area.Min() + shadowOffset, area.Max() + shadowOffset);
        shadow.color = shadowColor.WithAlpha(shadowColor.a * color.a);
        shadow.usesTagColors = false;
        AppendText(mesh, layout, shadow);
    }
    AppendText(mesh, layout, placement);
}

bool Text::IsStale() const {
    return atlasGeneration != Global<GlyphAtlas>().Generation();
}

Ref<Material> Text::UsualMaterial() const {
    return Global<GlyphAtlas>().Material();
}

Font& Text::ShownFont() const {
    return font ? *font : Font::Default();
}

void Text::MarkReshaped() {
    isShaped = false;
    MarkRemeasured();
}

// For changes that alter what `Measure` returns. The shadow and the minimum size do not, so they
// mark the mesh alone.
void Text::MarkRemeasured() {
    MarkDirty();
    MarkLayoutDirty();
}

// The layout is in units of the font size: a width of 200 at size 20 breaks lines at 10, and a
// result of 8 x 3 comes back as 160 x 60.
glm::vec2 Text::LayOut(float size, float width) {
    if (!isShaped)
        layout.Shape(text, ShownFont(), options);
    isShaped = true;
    // A rectangle without a width only marks a point to align to.
    layout.BreakLines(wraps && width > 0 ? width / size : TextLayout::unlimited, spacing);
    return layout.Size() * size;
}

bool Text::FitsAt(float size) {
    constexpr float tolerance = 0.1f;
    const glm::vec2 room = RectTransform().Size();
    const glm::vec2 taken = LayOut(size, room.x) - tolerance;
    // A size that has to split a word is refused, even if the lines would fit.
    return taken.x <= room.x && taken.y <= room.y && !layout.SplitsAWord();
}

} // namespace Engine
