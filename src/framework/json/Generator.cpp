/*
 * Parses JSON by recursive descent over a span of tokens. Text is tokenized first, and a stream is
 * read whole and decoded before that. `ParseData` looks at the next token and either reads a plain
 * value or calls the dictionary or list parser, which call it back for their entries. All reading
 * goes through `Peek` and `Take`, which share the span `tokens`, so the order of calls is the
 * order of the document.
 */
#include "framework/json/Generator.h"

#include "engine/core/Strings.h"
#include "framework/text/Encoding.h"

#include <istream>
#include <iterator>
#include <limits>

namespace ZunJSON {
namespace {

using Limits = std::numeric_limits<double>;

// Stands on both sides of a quoted text. This is what tells the text "true" or "{" from the bare
// word or bracket.
const Token delimiter = StringDelimiter();

std::string TextOf(const Token& token) {
    return token == delimiter ? "[StringDelimiter]" : std::get<std::string>(token);
}

bool IsSign(char letter) {
    return letter == '+' || letter == '-';
}

std::optional<double> ReadMagnitude(std::string_view text) {
    // Rounded to the 15 digits that are written, the largest double lies just out of range.
    if (text == "1.79769313486232E+308")
        return Limits::max();
    // Refuses empty text, words and a second sign before the number parser sees them.
    if (text.find_first_of("0123456789.") != 0)
        return std::nullopt;
    return Engine::ParseNumber<double>(text);
}

/// The sign may stand before or after the digits.
std::optional<double> ReadNumber(std::string_view text) {
    if (text == "NaN")
        return Limits::quiet_NaN();
    // These are matched whole and with exact case. "+Infinity" is no number: without its sign it
    // fails the check for a leading digit.
    if (text == "Infinity" || text == "-Infinity")
        return text.starts_with('-') ? -Limits::infinity() : Limits::infinity();

    char sign = '+';
    // The sign comes off before the magnitude is read, so "5-" gives -5 and the special case for
    // the largest double serves its negative too.
    if (!text.empty() && IsSign(text.front())) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (!text.empty() && IsSign(text.back())) {
        sign = text.back();
        text.remove_suffix(1);
    }
    const std::optional<double> magnitude = ReadMagnitude(text);
    return magnitude && sign == '-' ? -*magnitude : magnitude;
}

JSONNode ReadWord(const std::string& word) {
    JSONNode node;
    // Case is ignored for true and false but not for null: "TRUE" is a bool, while "Null" throws.
    // A stray comma or closing bracket also ends up in that error.
    if (const std::optional<double> number = ReadNumber(word))
        node.SetAsNumber(*number);
    else if (const std::string lower = Engine::ToLower(word); lower == "true" || lower == "false")
        node.SetAsBool(lower == "true");
    else if (word != "null")
        throw JSONError("Unexpected token: '" + word + "'");
    return node;
}

} // namespace

JSONNode Generator::Generate(std::string_view text) {
    return Generate(tokenizer.ParseText(text));
}

JSONNode Generator::Generate(std::istream& stream) {
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    return Generate(Vornhalt::Encoding::DecodeMarked(bytes));
}

JSONNode Generator::Generate(std::span<const Token> allTokens) {
    // The span only views the tokens, so they must outlive the parse. Assigning it also drops
    // whatever an earlier call left untaken.
    tokens = allTokens;
    return tokens.empty() ? JSONNode() : ParseData(0);
}

JSONNode Generator::ParseData(int depth) {
    if (Peek() == delimiter) {
        JSONNode node;
        node.SetAsText(ParseString());
        return node;
    }
    const auto& word = std::get<std::string>(Take());
    if (word != "{" && word != "[")
        return ReadWord(word);
    // `depth` is the number of containers around this value. If the limit were 2, "[[1]]" would
    // pass, since a plain value is read before this check, but the third bracket of "[[[1]]]"
    // would throw.
    if (depth == deepestNesting)
        throw JSONError("The document is nested too deeply.");
    return word == "{" ? ParseDictionary(depth + 1) : ParseList(depth + 1);
}

JSONNode Generator::ParseDictionary(int depth) {
    ContainerBuilder members = ContainerBuilder::Dictionary();
    while (HasFurtherEntry(members, "}")) {
        // The key needs its own statement: the order in which arguments are evaluated is
        // unspecified, and the value must be read after it.
        std::string key = ParseKey();
        members.Add(std::move(key), ParseData(depth));
    }
    return members.Result();
}

JSONNode Generator::ParseList(int depth) {
    ContainerBuilder elements = ContainerBuilder::List();
    while (HasFurtherEntry(elements, "]"))
        elements.Add(ParseData(depth));
    return elements.Result();
}

std::string Generator::ParseString() {
    ExpectToken(delimiter);
    // An empty string is two delimiters with no text token between them.
    std::string text = Peek() == delimiter ? "" : TextOf(Take());
    ExpectToken(delimiter);
    return text;
}

std::string Generator::ParseKey() {
    std::string key = ParseString();
    ExpectToken(":");
    return key;
}

bool Generator::HasFurtherEntry(const ContainerBuilder& container, const Token& closing) {
    if (Peek() == closing) {
        Take();
        return false;
    }
    // After a comma another entry is due, so a trailing comma fails: in "[1,]" the closing bracket
    // is then read as a value and throws.
    if (!container.IsEmpty())
        ExpectToken(",");
    return true;
}

void Generator::ExpectToken(const Token& expected) {
    if (const Token& actual = Take(); actual != expected)
        throw JSONError("Unexpected token: " + TextOf(actual) + " expected: " + TextOf(expected));
}

const Token& Generator::Peek() const {
    // A document that breaks off, such as "[1", ends here, because every read passes through this
    // check.
    if (tokens.empty())
        throw JSONError("Queue empty.");
    return tokens.front();
}

const Token& Generator::Take() {
    // The reference points into the viewed tokens, not into the span, so it stays valid after the
    // span moves on.
    const Token& token = Peek();
    tokens = tokens.subspan(1);
    return token;
}

} // namespace ZunJSON
