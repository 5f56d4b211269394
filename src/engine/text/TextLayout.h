#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/RichText.h"

namespace Engine {

class Font;

/// Shapes a text once and breaks it into lines as often as needed. All lengths are in ems, so one layout
/// serves every size. It reuses its memory from text to text.
class TextLayout {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    struct Options {
        bool isBold = false;
        bool readsTags = true;
    };

    struct Spacing {
        /// Added between letters.
        float letter = 0;
        /// A factor on the font's line height.
        float line = 1;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void Shape(std::string_view text, Font& font, Options options);
    /// Lines end at line feeds, and where they would get too wide: after a space or hyphen, between Chinese
    /// or Japanese letters, or failing that within a word.
    void BreakLines(float widest, Spacing newSpacing);

    std::span<const Line> Lines() const { return lines; }
    glm::vec2 Size() const;
    bool SplitsAWord() const { return splitsAWord; }

    /// Calls `visit(face, glyph index, position, style)` for each glyph, with y going up from 0 at the top of
    /// the first line. `alignment` is the fraction of each line's width that lies left of x = 0.
    template <class Visitor>
    void ForEachGlyph(float alignment, Visitor visit) const {
        float baseline = -ascent;
        for (const Line& line : lines) {
            float x = -line.width * alignment;
            for (std::size_t i = line.first; i < line.end; x += Advance(i++)) {
                const ShapedGlyph& glyph = glyphs[i];
                visit(*faces[glyph.letter], glyph.index, glm::vec2(x, baseline) + glyph.offset,
                      source.styles[glyph.letter]);
            }
            baseline -= lineHeight * spacing.line;
        }
    }

private:
    char32_t LetterOf(std::size_t glyph) const { return source.letters[glyphs[glyph].letter]; }
    float Advance(std::size_t glyph) const;
    /// The glyph that ends the line which starts at `first`: a line feed, or the first of the next line.
    std::size_t FindLineEnd(std::size_t first, float widest);
    void AddLine(std::size_t first, std::size_t end);

    RichText source;
    std::vector<FontFace*> faces; ///< One for each letter.
    std::vector<ShapedGlyph> glyphs;
    std::vector<Line> lines;
    Spacing spacing;
    float ascent = 0;
    float lineHeight = 0;
    bool splitsAWord = false;
};

} // namespace Engine
