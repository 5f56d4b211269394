/*
 * Types the letters of the source entries at a set speed and runs the commands between them. Begin
 * hands HandleToken to the tokenizer and opens the cursor; Update then pays for letters with the
 * time that has passed. Taking a letter may convert a token, which runs its command in the middle
 * of that loop, so commands steer it through the timer and isComplete.
 */
#include "framework/text/CopyPlayerChainReactionEvent.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace Vornhalt::StoryTellers {
namespace {

/// Takes a letter's time and shows nothing.
constexpr char silentLetter = '\0';
// Seconds. Pauses are subtracted from this stock too, so after a Skip they no longer hold the
// typing up.
constexpr float longerThanAnyPage = 10000;

} // namespace

void CopyPlayerChainReactionEvent::Begin() {
    tokenizer.onChevronToken = {this, &CopyPlayerChainReactionEvent::HandleToken};
    chars.emplace(tokenizer, source);
    isComplete = false;
    timer = 0;
}

void CopyPlayerChainReactionEvent::Update() {
    if (waitingForPage)
        return;
    isComplete |= !chars;
    timer += Engine::Time::Delta();
    // The remainder carries over: at 32 letters a second, an update of 0.1 s pays for four letters
    // and leaves the timer at -0.025. The cost comes off before the letter is taken, so that a
    // command run by the taking has the last word on the timer.
    while (timer > 0 && !isComplete) {
        timer -= 1 / characterSpeed;
        const std::optional<ChevronTokenParser::TextNode> node = (*chars)();
        if (!node)
            isComplete = true;
        else if (node->Letter() != silentLetter)
            Type(*node);
    }
}

void CopyPlayerChainReactionEvent::Skip() {
    if (std::exchange(waitingForPage, false)) {
        resultText.clear();
        Publish();
    } else {
        timer = longerThanAnyPage;
    }
}

void CopyPlayerChainReactionEvent::EndPage() {
    // The loop in Update tests the timer and not waitingForPage, so this 0 is what stops it within
    // the same update, even after Skip has filled the timer.
    timer = 0;
    waitingForPage = true;
}

void CopyPlayerChainReactionEvent::Type(const ChevronTokenParser::TextNode& node) {
    resultText += node.Letter();
    Publish();
    if (std::exchange(lastEntry, node.sourceEntry) != node.sourceEntry)
        onEnterNewCopy(*node.sourceEntry);
}

void CopyPlayerChainReactionEvent::Publish() const {
    // When there is nothing but line breaks the search gives npos, and npos + 1 wraps to 0, so an
    // empty text is sent.
    onTextUpdated(Engine::EncodeUtf8(resultText.substr(0, resultText.find_last_not_of(U'\n') + 1)));
}

std::string CopyPlayerChainReactionEvent::HandleToken(const Token& token) {
    if (const auto* command = std::get_if<ChevronStringDataToken>(&token))
        return {RunCommand(*command)};
    if (const auto* command = std::get_if<ChevronNumberDataToken>(&token))
        RunCommand(*command);
    return {silentLetter};
}

char CopyPlayerChainReactionEvent::RunCommand(const ChevronStringDataToken& command) {
    if (command.key == "br" && Holds(command.data))
        return '\n';
    if (command.key == "page" && Holds(command.data))
        EndPage();
    else if (command.key == "complete" && Holds(command.data))
        isComplete = true;
    return silentLetter;
}

// Removing is clamped to what is there: 99 on a page of 3 letters removes 3. Nothing is published
// here, so the shorter text shows with the next letter typed.
void CopyPlayerChainReactionEvent::RunCommand(const ChevronNumberDataToken& command) {
    if (command.key == "t")
        timer -= command.data;
    else if (command.key == "r")
        resultText.resize(resultText.size() -
                          Engine::Clamp(Engine::ToInt(command.data), 0, std::ssize(resultText)));
}

bool CopyPlayerChainReactionEvent::Holds(std::string_view condition) const {
    const bool isNegated = condition.starts_with('!');
    const std::string_view name = condition.substr(isNegated ? 1 : 0);
    // A command without data holds before onDataVariable is asked.
    return name == noTokenData || onDataVariable(name) != isNegated;
}

} // namespace Vornhalt::StoryTellers
