/*
 * Converts between UTF-8 and text in units of two or four bytes. Decoding takes two steps:
 * ReadUnits assembles numbers from the bytes in the given order, then ToUtf8 joins surrogate
 * pairs, replaces what is no code point and encodes the result. EncodeUtf16 does the surrogate
 * arithmetic the other way round. DecodeMarked picks width and order from the mark.
 */
#include "framework/text/Encoding.h"

#include "engine/core/Strings.h"

namespace Vornhalt::Encoding {
namespace {

using namespace std::string_view_literals;

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCodePoint = 0x10FFFF;
// Letters from here on do not fit one two-byte unit. They are split into a high and a low
// surrogate, which carry 10 bits each.
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogateCount = 0x400;

bool IsAmong(char32_t unit, char32_t surrogates) {
    return unit >= surrogates && unit < surrogates + surrogateCount;
}

std::u32string ReadUnits(std::string_view bytes, std::size_t width, std::endian order) {
    std::u32string units;
    // Bytes that do not fill a last unit become a single replacement: 5 bytes at width 2 give two
    // units and one U+FFFD.
    for (; bytes.size() >= width; bytes.remove_prefix(width)) {
        char32_t unit = 0;
        // The most significant byte goes first in either order, so little-endian 3D D8 is read
        // from its end and gives 0xD83D. Without the unsigned cast, bytes from 0x80 up could be
        // sign-extended and spoil the higher bits.
        for (std::size_t i = 0; i < width; ++i)
            unit =
                unit << 8 | static_cast<unsigned char>(bytes[order == std::endian::big ? i : width - 1 - i]);
        units += unit;
    }
    if (!bytes.empty())
        units += replacement;
    return units;
}

/// Joins the surrogate pairs among the units.
std::string ToUtf8(std::u32string_view units) {
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // 0xD83D 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, and ++i steps over the
        // second half. The size check keeps a high surrogate at the very end from reading past it;
        // that one is replaced below.
        if (IsAmong(unit, highSurrogates) && i + 1 < units.size() && IsAmong(units[i + 1], lowSurrogates))
            text += static_cast<char32_t>(firstPaired + (unit - highSurrogates) * surrogateCount +
                                          (units[++i] - lowSurrogates));
        else if (IsAmong(unit, highSurrogates) || IsAmong(unit, lowSurrogates) || unit > lastCodePoint)
            text += replacement;
        else
            text += unit;
    }
    return Engine::EncodeUtf8(text);
}

} // namespace

std::string EncodeUtf16(std::string_view text) {
    std::string bytes;
    const auto add = [&bytes](char32_t unit) {
        bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    };
    for (const char32_t letter : Engine::DecodeUtf8(text)) {
        if (letter < firstPaired) {
            add(letter);
        } else {
            // For 0x1F600 the rest above 0x10000 is 0xF600, which gives 0x3D for the high
            // surrogate and 0x200 for the low one.
            add(highSurrogates + (letter - firstPaired) / surrogateCount);
            add(lowSurrogates + (letter - firstPaired) % surrogateCount);
        }
    }
    return bytes;
}

std::string DecodeUtf16(std::string_view bytes, std::endian order) {
    return ToUtf8(ReadUnits(bytes, 2, order));
}

std::string DecodeMarked(std::string_view bytes) {
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    // A mark is one unit wide. The wider ones come first, because one of them starts like a narrower one.
    constexpr std::pair<std::string_view, std::endian> marks[] = {{"\xFF\xFE\0\0"sv, std::endian::little},
                                                                  {"\0\0\xFE\xFF"sv, std::endian::big},
                                                                  {"\xFF\xFE", std::endian::little},
                                                                  {"\xFE\xFF", std::endian::big}};
    // The sv suffix keeps the zero bytes of the wide marks. Without it the second mark would be
    // empty and match every input.
    for (const auto& [mark, order] : marks)
        if (bytes.starts_with(mark))
            return ToUtf8(ReadUnits(bytes.substr(mark.size()), mark.size(), order));
    return std::string(bytes.substr(bytes.starts_with(utf8Mark) ? utf8Mark.size() : 0));
}

} // namespace Vornhalt::Encoding
