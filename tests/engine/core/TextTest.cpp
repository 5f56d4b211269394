/*
 * Checks text functions against tables of exact results: numbers and enums to text, patterns with
 * placeholders, upper case by language, and line breaking.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>
#include <limits>

namespace Engine {
namespace {

TEST(Format, WritesNumbersTheSameInEveryLocale) {
    const struct {
        // Keeps float and double apart: a float third is written with 7 digits, the largest double
        // with 15.
        FormatArgument value;
        // Halves round away from zero, 12.25 to 12.3. A `#` drops a zero digit, and -0.004 rounded
        // to zero loses its sign.
        const char* format;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1.f / 3, "", "0.3333333"},
        {-120.0, "", "-120"},
        {0.00001, "", "1E-05"},
        {1.5e20, "", "1.5E+20"},
        {std::numeric_limits<double>::max(), "", "1.79769313486232E+308"},
        {std::numeric_limits<long long>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0", "NaN"},
        {99.96f, "0.#", "100"},
        {12.25f, "0.#", "12.3"},
        {0.04f, "0.#", "0"},
        {-0.004, "0.00", "0.00"},
        {0.5, "0.", "1"},
        {7.26f, "00.0", "07.3"},
        {0.995f, "0%", "100%"},
        {0, "0%", "0%"},
        {0.1234, "P", "12.34 %"},
        {1234567, "N0", "1,234,567"},
        {-5, "D3", "-005"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(ToText(value, format), text);
}

// NULL_ is written without its underscore, and 9, which has no name here, as a number.
enum class Gear { Reverse = -1, NULL_ = 0, First, Overdrive = 4096 };

TEST(Format, FillsPatternsAndRefusesBrokenOnes) {
    // Doubled braces stand for one. A width of -5 pads on the right, "True ", and 4 on the left, "
    // x".
    EXPECT_EQ(Format("{1} {0:0%} {{{2,-5}}}{3,4}", 0.5f, "ok", true, 'x'), "ok 50% {True }   x");
    EXPECT_EQ(Format("{0} {1} {2} {3}", Gear::Reverse, Gear::NULL_, Gear::Overdrive, Gear{9}),
              "Reverse NULL Overdrive 9");
    EXPECT_EQ(ParseEnum<Gear>("First | Overdrive"), Gear{4097});
    EXPECT_FALSE(ParseEnum<Gear>("Second"));
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{0,x}", "{0,}", "{0,1,2}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(Strings, UpperCasesEveryScriptAndSurvivesBadBytes) {
    EXPECT_EQ(ToUpper("größe ç привет 音"), "GRÖSSE Ç ПРИВЕТ 音");
    // A stray byte and a sequence cut short each become U+FFFD, and the letters around them are
    // still converted.
    EXPECT_EQ(ToUpper("a\xFFz\xE2"), "A\uFFFDZ\uFFFD");
    EXPECT_EQ(ToUpper("için ılık", "tr"), "İÇİN ILIK");
    EXPECT_EQ(ToUpper("bilgi", "az-AZ"), "BİLGİ");
    EXPECT_EQ(ToUpper("için", "en-US"), "IÇIN");
}

TEST(Strings, BreaksLinesAtSpacesAfterSlashesOrWithinLongWords) {
    const struct {
        const char* text;
        // Counts letters, not bytes: "Spielstände" fits in 11 though it takes 12 bytes in UTF-8.
        // The space at a break is dropped, while a slash stays at the end of its line.
        std::size_t letters;
        const char* lines;
    } cases[] = {
        {"", 4, ""},
        {"one two", 20, "one two"},
        {"aaaa bbbb cccc", 9, "aaaa bbbb\ncccc"},
        {"abcd efgh", 4, "abcd\nefgh"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"see /home/player/data", 12, "see /home/\nplayer/data"},
        {"see a/b cc", 8, "see a/b\ncc"},
        {"ab\ncd ef", 3, "ab\ncd\nef"},
        {"Spielstände und", 11, "Spielstände\nund"},
    };
    for (const auto& [text, letters, lines] : cases)
        EXPECT_EQ(BreakIntoLines(text, letters), lines) << text;
}

} // namespace
} // namespace Engine
