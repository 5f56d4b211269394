#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

inline constexpr std::string_view whitespace = " \t\r\n";

std::string_view Trim(std::string_view text, std::string_view letters = whitespace);

/// The pieces between any of the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
/// The same, with each piece trimmed and the empty ones left out.
std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separators = whitespace);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes the case of UTF-8 text letter by letter, the same in every locale.
std::string ToUpper(std::string_view text);
/// The same in a language, by its tag ("tr-TR"): Turkish and Azerbaijani write the capital of a dotted i with
/// its dot.
std::string ToUpper(std::string_view text, std::string_view language);
std::string ToLower(std::string_view text);

/// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Where the first byte is that is no part of a UTF-8 letter; none when all of the text is UTF-8.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The text with its lines broken so that none has more than `letters` letters: at the last space that fits,
/// which the break takes the place of, or after the last slash, as of a long path, where that keeps more of
/// the line; within a word that is longer than a line. The text's own breaks stay.
std::string BreakIntoLines(std::string_view text, std::size_t letters);

/// The number that the whole text spells, the same in every locale; none when it does not, is out of range,
/// or is no number at all ("nan", "inf").
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value))
            return std::nullopt;
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace Engine
