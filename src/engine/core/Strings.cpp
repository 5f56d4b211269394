/*
 * Cuts, replaces, recases and wraps UTF-8 text. Trimming, splitting and replacing compare bytes,
 * and the first two give views into the caller's text, which has to outlive them. Changing case
 * and breaking lines need whole letters, so they decode to UTF-32, work there and encode again;
 * invalid bytes therefore come out as U+FFFD.
 */
#include "engine/core/Strings.h"

#include <array>
#include <utf8proc.h>

namespace Engine {
namespace {

constexpr char32_t replacementLetter = U'\uFFFD';

// `map` turns one code point into one, so a letter whose other case takes two has to be replaced
// beforehand, as `ToUpper` does.
std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters)
        letter = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(letter)));
    return EncodeUtf8(letters);
}

} // namespace

std::string_view Trim(std::string_view text, std::string_view letters) {
    const std::size_t first = text.find_first_not_of(letters);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(letters) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find_first_of(separators)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a," at "," gives "a" and "", and empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces = Split(text, separators);
    for (std::string_view& piece : pieces)
        piece = Trim(piece);
    std::erase(pieces, "");
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at once without shortening `text`, and the loop would never
    // end. Each match is cut off before the next search, so what `to` puts in is not searched
    // again.
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    // Few fonts have the capital sharp s; German writes it out.
    return MapLetters(ReplaceAll(text, "ß", "SS"), utf8proc_toupper);
}

std::string ToUpper(std::string_view text, std::string_view language) {
    const std::string_view base = language.substr(0, language.find('-'));
    // The dotted capital has to be in place before the general mapping, which would turn i into a
    // plain I. "tr" and "tr-TR" both have the base "tr".
    return ToUpper(base == "tr" || base == "az" ? ReplaceAll(text, "i", "İ") : std::string(text));
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, utf8proc_tolower);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &letter);
        letters += length > 0 ? static_cast<char32_t>(letter) : replacementLetter;
        // A failed read skips one byte only, so decoding picks up again at the next whole letter.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return letters;
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
    constexpr unsigned char firstOfSeveralBytes = 0x80;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < firstOfSeveralBytes) {
            ++at;
            continue;
        }
        utf8proc_int32_t letter = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                             std::ssize(text) - static_cast<std::ptrdiff_t>(at), &letter);
        // A letter cut off by the end of the text is invalid too; the position is that of its
        // first byte.
        if (length <= 0)
            return at;
        at += length;
    }
    return std::nullopt;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t letter : text) {
        // Surrogates and values above U+10FFFF have no UTF-8 form.
        const bool isValid = utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(letter));
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(isValid ? letter : replacementLetter, bytes.data());
        result.append(bytes.begin(), bytes.begin() + length);
    }
    return result;
}

std::string BreakIntoLines(std::string_view text, std::size_t letters) {
    constexpr std::size_t none = std::u32string_view::npos;
    std::u32string broken;
    std::size_t lineStart = 0;
    for (const char32_t letter : DecodeUtf8(text)) {
        if (letter == U'\n') {
            lineStart = broken.size() + 1;
        } else if (broken.size() - lineStart == letters) {
            // A full line breaks where it keeps the most of itself: a space at the end of it is the break.
            const std::u32string_view line = std::u32string_view(broken).substr(lineStart);
            const std::size_t space = letter == U' ' ? letters : line.rfind(U' ');
            const std::size_t slash = line.rfind(U'/');
            // With 4 letters to a line, "ab cde" is full at "ab c" when d comes: the space at 2
            // becomes the break, and c opens the next line. Breaking at a space at 0 would leave
            // an empty line.
            if (space != none && space > 0 && (slash == none || space > slash)) {
                if (space == letters) {
                    broken += U'\n';
                    lineStart = broken.size();
                    continue;
                }
                broken[lineStart + space] = U'\n';
                lineStart += space + 1;
            } else {
                // "a/bcd" at 3 letters has its slash at 1, so the break goes in at 2 and the slash
                // ends its line. Without a slash the line is cut at its full length.
                const std::size_t at = lineStart + (slash != none ? slash + 1 : letters);
                broken.insert(at, 1, U'\n');
                lineStart = at + 1;
            }
        }
        broken += letter;
    }
    return EncodeUtf8(broken);
}

} // namespace Engine
