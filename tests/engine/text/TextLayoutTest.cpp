/*
 * Checks how text is shaped into glyphs, broken into lines and stripped of its style tags. The
 * shaping tests share one layout: a helper shapes a string into it and breaks it without a width
 * limit, after which a test reads the size or glyphs, or breaks the same shaped text again at a
 * real width. The rich text test needs no layout and parses straight into letters with one style
 * each.
 */
#include "engine/text/TextLayout.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAreArray;

class TextShaping : public Testing::EngineTest {
protected:
    float WidthOf(std::string_view text, TextLayout::Spacing spacing = {}) {
        layout.Shape(text, Font::Default(), {});
        layout.BreakLines(TextLayout::unlimited, spacing);
        return layout.Size().x;
    }

    std::vector<std::uint32_t> GlyphsOf(std::string_view text) {
        WidthOf(text);
        std::vector<std::uint32_t> glyphs;
        layout.ForEachGlyph(0, [&](FontFace&, std::uint32_t index, auto...) { glyphs.push_back(index); });
        return glyphs;
    }

    TextLayout layout;
};

TEST_F(TextShaping, BreaksLinesWhereEachScriptAllows) {
    // Each width is given as a string to measure, so the cases don't depend on the metrics of the
    // font. A space at a break belongs to neither line, an empty line is kept, and a line takes at
    // least one letter even where none fits. The full stop in the Japanese case may not begin a
    // line, so the letter before it moves down too.
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two", {"one two", "three"}},
        {"a\n\nb", "wide", {"a", "", "b"}},
        {"well-known", "well-kno", {"well-", "known"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"mm", ".", {"m", "m"}},
        {"开始游戏吧", "开始游", {"开始游", "戏吧"}},
        {"あいう。え", "あいう", {"あい", "う。え"}},
        {"게임 시작하기", "게임 시작하", {"게임", "시작하기"}},
    };
    for (const auto& [text, asWideAs, expected] : cases) {
        // Measuring reshapes the shared layout, so the width has to be taken before the text
        // itself is shaped.
        const float width = WidthOf(asWideAs);
        WidthOf(text);
        layout.BreakLines(width, {});
        std::vector<std::string> lines;
        // A line's range counts code points and excludes its end, so the text is decoded before it
        // is cut.
        for (const TextLayout::Line& line : layout.Lines())
            lines.push_back(EncodeUtf8(DecodeUtf8(text).substr(line.first, line.end - line.first)));
        EXPECT_THAT(lines, ElementsAreArray(expected)) << text;
    }
}

TEST_F(TextShaping, KernsSpacesAndPicksRegionalForms) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
    // Spacing goes between letters and not after the last: three letters gain 2 * 0.25 = 0.5.
    EXPECT_NEAR(WidthOf("HHH", {.letter = 0.25f}), WidthOf("HHH") + 0.5f, 1e-5);
    EXPECT_GT(WidthOf("<b>Play</b>"), WidthOf("Play"));
    EXPECT_THAT(GlyphsOf("Aé Жї ★ 音 あ 한"), testing::Not(testing::Contains(0u)));

    Font::SetLanguage("ja");
    const auto japanese = GlyphsOf("直");
    Font::SetLanguage("zh-Hans");
    EXPECT_NE(GlyphsOf("直"), japanese);
}

TEST_F(TextShaping, OpensAFallbackOnlyForALetterThatNeedsIt) {
    // The broken font goes unnoticed until a letter needs it, which shows that fallbacks are
    // opened on demand.
    WriteContent("fonts/NotoSansCJK-Regular.ttc", "not a font");
    EXPECT_GT(WidthOf("Play\nИграть ★"), 0);
    EXPECT_THROW(WidthOf("音"), ContentError);
}

TEST(RichText, NestsTagsAndLeavesTheRestAsText) {
    RichText text;
    text.Parse("<color=red>a<color=\"#00f\"><b>b</b></color>c</color>d", true);
    ASSERT_EQ(text.letters, U"abcd");
    // Closing the inner colour brings back the outer one, so c is red again, while d lies outside
    // both and has no colour.
    const std::optional<Color> colors[] = {Color::red, Color::blue, Color::red, std::nullopt};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text.styles[i].color, colors[i]) << i;
        EXPECT_EQ(text.styles[i].isBold, i == 1) << i;
    }

    for (const char* plain : {"1 < 2 > 0", "</color></b>", "<color=nope>", "<b", "bad \xff byte"}) {
        text.Parse(plain, true);
        EXPECT_EQ(text.letters, DecodeUtf8(plain));
    }
}

} // namespace
} // namespace Engine
