#pragma once

#include "engine/text/DistanceField.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t index = 0;
    /// The first letter that it stands for.
    std::uint32_t letter = 0;
    float advance = 0;
    glm::vec2 offset{0};
};

/// One font file. It is mapped rather than read, so only the pages in use take memory.
class FontFace {
public:
    /// Opens the content file on first use; the face lasts as long as the runtime. Throws a `ContentError`.
    static FontFace& Open(const std::string& path);

    explicit FontFace(const std::string& path);
    ~FontFace();

    bool Has(char32_t letter) const;
    /// From the baseline to the top of a line, and from there to the next line's, in ems.
    float Ascent() const;
    float LineHeight() const;

    /// Appends the glyphs of `count` letters from `first` on, kerned. The language, a tag such as "ja",
    /// picks regional forms.
    void Shape(std::u32string_view text, std::size_t first, std::size_t count, std::string_view language,
               std::vector<ShapedGlyph>& glyphs);
    /// The glyph's contours as straight edges, at that many units to the em.
    std::vector<OutlineEdge> Outline(std::uint32_t glyph, float emSize);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
};

} // namespace Engine
