/*
 * Checks the path of a story text from chevron tags to tokens, then to letters, and at last to
 * text typed out over time. The token tests call the parser directly. The typing tests set up a
 * player through Begin, drive it frame by frame, and compare what its callbacks have left in the
 * fixture.
 */
#include "framework/text/CopyPlayerChainReactionEvent.h"
#include "support/EngineTest.h"

namespace Vornhalt::StoryTellers {
namespace {

using InCommon::IListExtensions::CreateList;
using testing::ElementsAre;

TEST(ChevronTokens, TakeTheirKindFromTheirData) {
    using Plain = BasicStringToken;
    using Text = ChevronStringDataToken;
    // The first colon parts the name from the data, so a:b:c gives a with b:c. A tag without a
    // colon gets N/A, whereas one that ends in its colon gets empty data. A chevron that closes no
    // tag stays plain text and starts a token of its own.
    const std::pair<std::string, std::vector<Token>> cases[] = {
        {"", {}},
        {"Good <br>day", {Plain{"Good "}, Text{"br", "N/A"}, Plain{"day"}}},
        {"<><a:b:c><a:>", {Text{"", "N/A"}, Text{"a", "b:c"}, Text{"a", ""}}},
        {"<t:-2><t:.5>", {ChevronNumberDataToken{"t", -2}, ChevronNumberDataToken{"t", 0.5}}},
        {"<b:true><b:untrue>", {ChevronBoolDataToken{"b", true}, ChevronBoolDataToken{"b", false}}},
        {"<b:True><t:3s><t:nan>", {Text{"b", "True"}, Text{"t", "3s"}, Text{"t", "nan"}}},
        {"1 < 2<br>><", {Plain{"1 "}, Plain{"< 2"}, Text{"br", "N/A"}, Plain{">"}, Plain{"<"}}},
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(CreateList(ChevronTokenParser::CreateTokens(text)), tokens) << text;
}

TEST(ChevronTokens, StandForTheirTextFormWithoutACallback) {
    const StringCollection table{"table",
                                 {{.code = "a", .text = "é<t:0.5>"}, {}, {.code = "a", .text = "<br>"}}};
    const ChevronTokenParser parser;
    std::u32string letters;
    // With no callback to replace them, tags come out spelled in full, even with the N/A that br
    // was given. The é is one letter here, though UTF-8 needs two bytes for it, and the empty
    // entry adds none.
    for (const ChevronTokenParser::TextNode& node : parser.GetTextNodes(table.entries))
        letters += node.Letter();
    EXPECT_EQ(letters, U"é<t:0.5><br:N/A>");

    const auto isA = [](const StringCollectionEntry& entry) { return entry.code == "a"; };
    EXPECT_THAT(CreateList(table.FindAll(isA)), ElementsAre("é<t:0.5>", "<br>"));
    EXPECT_EQ(StringCollection().TryFindFirst(isA), std::nullopt);
}

class Typing : public Testing::EngineTest {
protected:
    void Begin(std::vector<StringCollectionEntry> source) {
        typist.emplace();
        typist->source = std::move(source);
        typist->onTextUpdated = [this](const std::string& text) { shown = text; };
        typist->onEnterNewCopy = [this](const StringCollectionEntry& entry) { entered += entry.code; };
        // The one condition that holds is yes; a tag that asks for no, or for yes behind an
        // exclamation mark, is passed over.
        typist->onDataVariable = [](std::string_view name) { return name == "yes"; };
        typist->Begin();
    }

    /// The seconds that it takes.
    double TypeToTheEnd() {
        int frames = 0;
        // The comma operator counts the frame and updates the player before the last operand
        // decides whether to stop.
        RunUntil([&] { return ++frames, typist->Update(), typist->CheckComplete(); });
        return frames * frameSeconds;
    }

    std::optional<CopyPlayerChainReactionEvent> typist;
    std::string shown;
    std::string entered;
};

TEST_F(Typing, ObeysCommandsAndTheirConditions) {
    // Removal counts letters, not bytes: abcdéf less 3 is abc. Asking for 10 of 3 letters empties
    // the text, and -1 removes nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"a<br>b<br>", "a\nb"},         {"a<br:yes>b<br:no>c", "a\nbc"}, {"a<br:!yes>b<br:!no>c", "ab\nc"},
        {"abcdéf<r:3>!", "abc!"},       {"abc<r:10>!<r:-1>?", "!?"},     {"a<complete:no>b<complete>c", "ab"},
        {"a<other><page:true>b", "ab"},
    };
    for (const auto& [text, result] : cases) {
        Begin({{.text = text}});
        TypeToTheEnd();
        EXPECT_EQ(shown, result) << text;
    }
}

TEST_F(Typing, KeepsItsPaceThroughPauses) {
    Step();
    Begin(
        {{.code = "1", .text = std::string(32, 'a')}, {.code = "2", .text = "<t:1>" + std::string(32, 'b')}});
    // The 64 letters take 2 s at 32 a second, the pause adds 1 s, and one letter's time comes on
    // top. Allowing a single frame of error leaves no room for delays that add up from letter to
    // letter.
    EXPECT_NEAR(TypeToTheEnd(), 3 + 1.0 / 32, frameSeconds);
    EXPECT_EQ(entered, "12");
}

TEST_F(Typing, SkipFinishesThePageAndThenTurnsIt) {
    Step();
    Begin({{.text = "first page<page>second"}});
    typist->Skip();
    typist->Update();
    typist->Update();
    EXPECT_EQ(shown, "first page");
    // The page is already full, so this skip turns it at once, without an update. The next update
    // types a single letter, so the skip does not carry over to the new page.
    typist->Skip();
    EXPECT_EQ(shown, "");
    typist->Update();
    EXPECT_EQ(shown, "s");
}

} // namespace
} // namespace Vornhalt::StoryTellers
