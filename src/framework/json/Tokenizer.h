#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ZunJSON {

/// The token for a double quote.
struct StringDelimiter {
    bool operator==(const StringDelimiter&) const = default;
};

using Token = std::variant<StringDelimiter, std::string>;

/// Cuts text into tokens. A string is a delimiter, its text (unless empty) and a delimiter. Outside strings,
/// blanks, apostrophes and backslashes vanish without ending a token. There are no code-point escapes.
class Tokenizer {
public:
    /// The list is reused by the next call, which goes on inside a string that this one leaves open.
    const std::vector<Token>& ParseText(std::string_view text);

private:
    void ReadInsideQuotes(char letter);
    void ReadOutsideQuotes(char letter);
    void AddLetter(char letter) { currentToken += letter; }
    void Flush();

    std::string currentToken;
    bool insideQuotes = false;
    bool escape = false;
    std::vector<Token> result;
};

} // namespace ZunJSON
