/*
 * Walks text entries one decoded character at a time. The cursor takes a token from the current
 * entry, turns it into a string and hands out a node for each position in it, then takes the next.
 */
#include "framework/text/ChevronTokenParser.h"

#include "engine/core/Strings.h"

namespace Vornhalt::StoryTellers {

std::optional<ChevronTokenParser::TextNode> ChevronTokenParser::TextNodeCursor::operator()() {
    // A loop, since a token may convert to an empty string. For "abc" the nodes have index 0 to 2;
    // at 3 another token is taken.
    while (!next.text || next.index == std::ssize(*next.text))
        if (!TakeToken())
            return std::nullopt;
    TextNode node = next;
    ++next.index;
    return node;
}

bool ChevronTokenParser::TextNodeCursor::TakeToken() {
    while (textLeft.empty() && !entriesLeft.empty()) {
        next.sourceEntry = &entriesLeft.front();
        textLeft = next.sourceEntry->text;
        entriesLeft = entriesLeft.subspan(1);
    }
    const std::optional<Token> token = ChevronTokenParser::TakeToken(textLeft);
    if (!token)
        return false;
    // Each token gets a new string, so nodes handed out earlier keep theirs.
    next.text = std::make_shared<std::u32string>(Engine::DecodeUtf8(parser->ConvertTokenToString(*token)));
    next.index = 0;
    return true;
}

std::optional<Token> ChevronTokenParser::TakeToken(std::string_view& text) {
    Token token;
    const int length = ChevronTokenGenerator::TryReadToken(text, token);
    if (length < 0)
        return std::nullopt;
    text.remove_prefix(length);
    return token;
}

std::string ChevronTokenParser::ConvertTokenToString(const Token& token) const {
    return IsChevronToken(token) && onChevronToken ? onChevronToken(token) : GenerateString(token);
}

} // namespace Vornhalt::StoryTellers
