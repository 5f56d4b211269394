#include "framework/json/Tokenizer.h"

#include <utility>

namespace ZunJSON {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view structural = "{}[],:";
constexpr std::string_view ignored = "\b\t\n\v\f\r '\\";

char Unescape(char letter) {
    constexpr std::string_view written = "bfnrtv";
    constexpr std::string_view meant = "\b\f\n\r\t\v";
    const std::size_t index = written.find(letter);
    return index == npos ? letter : meant[index];
}

} // namespace

const std::vector<Token>& Tokenizer::ParseText(std::string_view text) {
    result.clear();
    for (const char letter : text) {
        if (letter == '"' && !escape) {
            Flush();
            result.emplace_back(StringDelimiter());
            insideQuotes = !insideQuotes;
        } else if (insideQuotes) {
            ReadInsideQuotes(letter);
        } else {
            ReadOutsideQuotes(letter);
        }
    }
    Flush();
    return result;
}

void Tokenizer::ReadInsideQuotes(char letter) {
    if (std::exchange(escape, false))
        AddLetter(Unescape(letter));
    else if (letter == '\\')
        escape = true;
    else
        AddLetter(letter);
}

void Tokenizer::ReadOutsideQuotes(char letter) {
    if (structural.find(letter) != npos) {
        Flush();
        AddLetter(letter);
        Flush();
    } else if (ignored.find(letter) == npos) {
        AddLetter(letter);
    }
}

void Tokenizer::Flush() {
    if (!currentToken.empty())
        result.emplace_back(std::exchange(currentToken, {}));
}

} // namespace ZunJSON
