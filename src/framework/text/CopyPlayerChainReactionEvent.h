#pragma once

#include "framework/chains/IChainReactionEvent.h"
#include "framework/text/ChevronTokenParser.h"

namespace Vornhalt::StoryTellers {

/// Types texts out letter by letter on the scaled time. Every token takes one letter's time, and these act:
///
///     <br>  <page>  <complete>    a line break; waits for `Skip`; ends the event
///     <br:flag>  <page:!flag>     the same, if `onDataVariable` is true or false for "flag"
///     <t:0.5>  <r:3>              pauses for that many seconds; removes that many letters
class CopyPlayerChainReactionEvent final : public ChainReactions::IChainReactionEvent,
                                           public Engine::Tracked {
public:
    void Begin() override;
    void Update() override;
    bool CheckComplete() override { return isComplete; }

    /// Turns the page that it waits at, or else has the next update type the rest of this one.
    void Skip();
    void EndPage();

    /// Must not change while it is being typed.
    std::vector<StringCollectionEntry> source;
    /// Letters a second.
    float characterSpeed = 32;
    /// Gets the page so far, without the line breaks at its end.
    Callback<void(const std::string&)> onTextUpdated;
    /// Gets each entry at its first letter.
    Callback<void(const StringCollectionEntry&)> onEnterNewCopy;
    Callback<bool(std::string_view)> onDataVariable;

private:
    void Type(const ChevronTokenParser::TextNode& node);
    void Publish() const;
    std::string HandleToken(const Token& token);
    /// Gives the letter that the command types.
    char RunCommand(const ChevronStringDataToken& command);
    void RunCommand(const ChevronNumberDataToken& command);
    bool Holds(std::string_view condition) const;

    /// The seconds of typing that are due; below 0 during a pause.
    float timer = 0;
    const StringCollectionEntry* lastEntry = nullptr;
    ChevronTokenParser tokenizer;
    std::optional<ChevronTokenParser::TextNodeCursor> chars;
    bool waitingForPage = false;
    bool isComplete = false;
    std::u32string resultText;
};

} // namespace Vornhalt::StoryTellers
