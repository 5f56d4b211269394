/*
 * Splits text into plain runs and chevron tokens, one token a call, and turns tokens back into
 * text. TryReadToken finds the closing chevron, ReadChevronToken splits and checks what stands
 * inside, and MakeChevronToken picks the variant from the look of the value. A key that fails the
 * check sends the input to the plain branch.
 */
#include "framework/text/ChevronTokens.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Vornhalt::StoryTellers {
namespace {

constexpr auto npos = std::string_view::npos;

/// Everything beyond ASCII counts as a letter.
bool IsNameLetter(unsigned char letter) {
    return letter >= 0x80 || letter == '_' || std::isalnum(letter);
}

Token MakeChevronToken(std::string key, std::string_view value) {
    // A value without a digit is not tried as a number, so "nan" stays a string whatever the
    // parser accepts.
    if (value.find_first_of("0123456789") != npos)
        if (const std::optional<float> number = Engine::ParseNumber<float>(value))
            return ChevronNumberDataToken{key, *number};
    if (value.find("true") != npos || value.find("false") != npos)
        return ChevronBoolDataToken{key, value == "true"};
    return ChevronStringDataToken{key, std::string(value)};
}

/// From what stands between the chevrons.
std::optional<Token> ReadChevronToken(std::string_view inside) {
    const std::size_t colon = inside.find(':');
    const std::string key(inside.substr(0, colon));
    if (!std::ranges::all_of(key, IsNameLetter))
        return std::nullopt;
    // Without a colon the data is "N/A", which makes "<br>" a string token. The first colon
    // splits, so "<a:b:c>" has the key "a" and the data "b:c".
    return MakeChevronToken(key, colon == npos ? noTokenData : inside.substr(colon + 1));
}

} // namespace

std::string GenerateString(const Token& token) {
    return std::visit(
        [](const auto& held) {
            if constexpr (requires { held.key; })
                return Engine::Format("<{0}:{1}>", held.key, held.data);
            else
                return held.data;
        },
        token);
}

int ChevronTokenGenerator::TryReadToken(std::string_view input, Token& token) {
    if (input.empty())
        return -1;
    const std::size_t close = input.starts_with('<') ? input.find('>') : npos;
    if (auto chevron = close == npos ? std::nullopt : ReadChevronToken(input.substr(1, close - 1))) {
        token = std::move(*chevron);
        return static_cast<int>(close + 1);
    }
    // Searching from 1 takes a chevron in front as plain text, so a non-empty input gives at least
    // one byte and a reading loop moves on. "<a b>" is read as "<a b" and then ">".
    const std::string_view plain = input.substr(0, input.find_first_of("<>", 1));
    token = BasicStringToken{std::string(plain)};
    return std::ssize(plain);
}

} // namespace Vornhalt::StoryTellers
