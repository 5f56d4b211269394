/*
 * Shape parses the text, picks a face for each letter and shapes the runs; BreakLines then cuts
 * the glyphs into lines and may be repeated for other widths without shaping again. Shape drops
 * the old lines, so BreakLines has to follow before there is anything to visit or measure. Glyphs
 * refer to letters by index, and through it to their face and style.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

namespace Engine {
namespace {

bool IsSpace(char32_t letter) {
    return letter == ' ' || letter == U'\u3000';
}

/// Chinese and Japanese letters and full-width signs. Korean has spaces between its words.
bool IsWrittenWithoutSpaces(char32_t letter) {
    return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xF900 && letter <= 0xFAFF) ||
           (letter >= 0xFF00 && letter <= 0xFFEF) || (letter >= 0x20000 && letter <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U"、。，．！？：；・ー…）」』】》〉々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)”";
    constexpr std::u32string_view neverLast = U"（「『【《〈(“";
    // Spaces stay at the end of the line before them, so a break comes after the last of several.
    if (IsSpace(after))
        return false;
    if (IsSpace(before) || before == '-')
        return true;
    return (IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after)) &&
           neverFirst.find(after) == neverFirst.npos && neverLast.find(before) == neverLast.npos;
}

} // namespace

void TextLayout::Shape(std::string_view text, Font& font, Options options) {
    source.Parse(text, options.readsTags);
    ascent = font.MainFace().Ascent();
    lineHeight = font.MainFace().LineHeight();

    const std::u32string& letters = source.letters;
    faces.clear();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // No face has a control character, and asking would open them all.
        const char32_t shown = std::max(letters[i], U' ');
        faces.push_back(&font.FaceFor(shown, options.isBold || source.styles[i].isBold));
    }

    lines.clear();
    glyphs.clear();
    // Each run of letters with one face is shaped in one call: faces A A B give a run of two and a
    // run of one.
    for (std::size_t first = 0, end = 0; first < letters.size(); first = end) {
        while (end < letters.size() && faces[end] == faces[first])
            ++end;
        faces[first]->Shape(letters, first, end - first, Font::Language(), glyphs);
    }
}

void TextLayout::BreakLines(float widest, Spacing newSpacing) {
    spacing = newSpacing;
    splitsAWord = false;
    lines.clear();
    for (std::size_t first = 0; first < glyphs.size();) {
        const std::size_t end = FindLineEnd(first, widest);
        AddLine(first, end);
        // The line feed belongs to no line. FindLineEnd passes at least one glyph unless it meets
        // a line feed, so the loop always moves on.
        first = end < glyphs.size() && LetterOf(end) == '\n' ? end + 1 : end;
    }
}

glm::vec2 TextLayout::Size() const {
    if (lines.empty())
        return {0, lineHeight};
    // The spacing factor applies between lines only: three lines at 1.5 are 1 + 2 * 1.5 = 4 line
    // heights tall.
    return {std::ranges::max(lines, {}, &Line::width).width,
            lineHeight * (1 + (lines.size() - 1) * spacing.line)};
}

float TextLayout::Advance(std::size_t glyph) const {
    const float advance = glyphs[glyph].advance;
    // A glyph without an advance, such as a combining mark, gets no letter spacing either.
    return advance > 0 ? advance + spacing.letter : 0;
}

std::size_t TextLayout::FindLineEnd(std::size_t first, float widest) {
    // Keeps a text that was given exactly its own width from wrapping by rounding.
    constexpr float tolerance = 1e-3f;
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t i = first; i < glyphs.size(); width += Advance(i++)) {
        const char32_t letter = LetterOf(i);
        if (letter == '\n')
            return i;
        // Glyphs of the same letter are not parted.
        if (i == first || glyphs[i].letter == glyphs[i - 1].letter)
            continue;
        if (MayBreakBetween(LetterOf(i - 1), letter))
            lastBreak = i;
        // A space may hang over the edge, and the spacing after the last letter does not count.
        if (!IsSpace(letter) && width + glyphs[i].advance > widest + tolerance) {
            splitsAWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
    }
    return glyphs.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    // Spaces are trimmed only where the line wrapped; before a line feed or at the end of the text
    // they count towards the width.
    const bool isWrapped = end < glyphs.size() && LetterOf(end) != '\n';
    while (isWrapped && end > first && IsSpace(LetterOf(end - 1)))
        --end;
    // Takes back the spacing after the last letter: three letters spaced by 0.1 gain 0.2, not 0.3.
    float width = end > first ? -spacing.letter : 0;
    for (std::size_t i = first; i < end; ++i)
        width += Advance(i);
    lines.push_back({first, end, width});
}

} // namespace Engine
