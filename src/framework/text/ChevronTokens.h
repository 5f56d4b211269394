#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace Vornhalt::StoryTellers {

/// A run of plain text.
struct BasicStringToken {
    std::string data;

    bool operator==(const BasicStringToken&) const = default;
};

/// "<key:data>".
template <class Data>
struct ChevronDataToken {
    std::string key;
    Data data{};

    bool operator==(const ChevronDataToken&) const = default;
};

using ChevronBoolDataToken = ChevronDataToken<bool>;
using ChevronNumberDataToken = ChevronDataToken<float>;
using ChevronStringDataToken = ChevronDataToken<std::string>;

using Token =
    std::variant<BasicStringToken, ChevronBoolDataToken, ChevronNumberDataToken, ChevronStringDataToken>;

/// The data of a token that was written without any: "<br>".
inline constexpr std::string_view noTokenData = "N/A";

inline bool IsChevronToken(const Token& token) {
    return !std::holds_alternative<BasicStringToken>(token);
}

/// The token's text form.
std::string GenerateString(const Token& token);

namespace ChevronTokenGenerator {

/// Reads the token at the start of the input and gives its length in bytes; -1 for an empty input. A chevron
/// that belongs to no token is plain text, and so is data such as "3s" that is not wholly a number.
int TryReadToken(std::string_view input, Token& token);

} // namespace ChevronTokenGenerator

} // namespace Vornhalt::StoryTellers
