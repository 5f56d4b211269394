#pragma once

#include "framework/Vocabulary.h"
#include "framework/text/ChevronTokens.h"
#include "framework/text/StringCollection.h"

#include <span>

namespace Vornhalt::StoryTellers {

/// Turns texts into tokens and letters, lazily: a token is converted only when the walk reaches it.
class ChevronTokenParser {
public:
    /// One letter of an entry.
    struct TextNode {
        const StringCollectionEntry* sourceEntry = nullptr;
        int index = 0;
        /// What the letter's token was converted to.
        std::shared_ptr<const std::u32string> text;

        char32_t Letter() const { return (*text)[index]; }
    };

    /// A cursor over the letters of some entries. Those and the parser must outlive it.
    class TextNodeCursor {
    public:
        TextNodeCursor(const ChevronTokenParser& parser, std::span<const StringCollectionEntry> entries)
            : parser(&parser), entriesLeft(entries) {}

        /// None at the end.
        std::optional<TextNode> operator()();

    private:
        bool TakeToken();

        const ChevronTokenParser* parser;
        std::span<const StringCollectionEntry> entriesLeft;
        std::string_view textLeft;
        TextNode next;
    };

    static auto CreateTokens(std::string text) {
        return Sequence([text = std::move(text)] {
            return [rest = std::string_view(text)]() mutable { return TakeToken(rest); };
        });
    }

    auto GetTextNodes(std::span<const StringCollectionEntry> entries) const {
        return Sequence([this, entries] { return TextNodeCursor(*this, entries); });
    }

    /// What a chevron token stands for. Without it, a token stands for its own text form.
    Callback<std::string(const Token&)> onChevronToken;

private:
    static std::optional<Token> TakeToken(std::string_view& text);
    std::string ConvertTokenToString(const Token& token) const;
};

} // namespace Vornhalt::StoryTellers
