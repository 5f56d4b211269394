#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Shows UTF-8 text in its rectangle. What does not fit runs over the edge, unless it may shrink.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;
    SizeWish Measure(int axis) override;
    Ref<Texture> ShownTexture() const override;

    /// "text" in content. Setting the same again costs nothing.
    const std::string& String() const { return text; }
    void SetString(std::string_view newText);

    /// The height of an em, in canvas units: less than its "size" when it has shrunk to fit.
    float ShownFontSize();

    /// Its width on unwrapped lines.
    float PreferredWidth() { return Measure(0).preferred; }

    /// Puts the letters into the glyph atlas as this text would need them, so that showing them later is
    /// cheap.
    void PrepareGlyphs(std::string_view letters) const;

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void Build(MeshData& mesh, float pixelScale) override;
    bool IsStale() const override;
    Ref<Material> UsualMaterial() const override;
    Rect GradientArea(const Rect& meshBounds) const override { return meshBounds; }

    Font& ShownFont() const;
    void MarkReshaped();
    void MarkRemeasured();
    /// Lays it out at a size within a width, and gives the room that it takes.
    glm::vec2 LayOut(float size, float width);
    bool FitsAt(float size);

    std::string text;
    Ref<Font> font;
    float fontSize = 32;
    float minFontSize = 0; ///< Above 0, it shrinks as far as this to fit.
    Alignment alignment = Alignment::Center;
    bool wraps = true;
    TextLayout::Options options;
    TextLayout::Spacing spacing;
    Color shadowColor = Color::clear;
    glm::vec2 shadowOffset{0, -2};

    TextLayout layout;
    bool isShaped = false;
    int atlasGeneration = 0;
};

} // namespace Engine
