/*
 * Compares the texts of each language with the English ones. ReadTexts gathers a folder's files
 * into one map by code, Tokens reduces a text to the pieces that must survive translation, and
 * Faults puts two such maps side by side and describes each difference in words. One test runs
 * this over the folders that the string database lists and expects no faults; the other feeds it
 * small files with known faults and checks the wording.
 */
#include "engine/content/Assets.h"
#include "engine/content/Element.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <regex>

namespace Vornhalt {
namespace {

/// A text and the file, without its folder, that it stands in.
struct Text {
    // Kept without the folder so that the English and the translated file names can be compared
    // directly.
    std::string file;
    std::string text;
};

// If a code occurs twice, the first one read stays, as emplace does not overwrite. Lines without a
// code attribute are skipped.
std::map<std::string, Text> ReadTexts(const std::string& folder) {
    std::map<std::string, Text> texts;
    // The expanded paths carry no extension, so it is added for loading and for the stored name.
    // With the folder "strings/t-en", the path "strings/t-en/a" is cut after 13 characters and
    // becomes "a.xml".
    for (const std::string& path : Engine::Assets::Expand(folder + "/*"))
        for (const Engine::Element& line : Engine::Element::Load(path + ".xml").children)
            if (const Engine::Element* code = line.Attribute("code"))
                texts.emplace(code->text, Text{path.substr(folder.size() + 1) + ".xml", line.text});
    return texts;
}

/// The pieces of a text that a translation keeps as they are: chevron tokens and markup, format arguments and
/// line breaks, sorted. A lone chevron or brace is a token broken in typing and stands for itself.
std::vector<std::string> Tokens(const std::string& text) {
    // The alternatives are tried from left to right, so a bracket is taken alone only where no
    // complete token starts. "<br>" is one token, while "<br zwei" gives just "<" and its letters
    // are ignored.
    static const std::regex token(R"(<[^<>]*>|\{[^{}]*\}|\n|[<>{}])");
    std::vector<std::string> tokens;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), token); match != std::sregex_iterator();
         ++match)
        tokens.push_back(match->str() == "\n" ? "line break" : match->str());
    // Sorting lets a translation put its tokens in another order. Repeated tokens are kept, so
    // their number still has to agree.
    std::ranges::sort(tokens);
    return tokens;
}

/// Every way in which a language's texts differ from the English ones in their codes, files and tokens.
std::vector<std::string> Faults(const std::string& language, const std::string& folder,
                                const std::map<std::string, Text>& english) {
    std::vector<std::string> faults;
    const std::map<std::string, Text> texts = ReadTexts(folder);
    const auto fault = [&](const std::string& file, const std::string& code, const std::string& what) {
        faults.push_back(fmt::format("{}, {}/{}: {} {}", language, folder, file, code, what));
    };
    for (const auto& [code, original] : english) {
        const auto found = texts.find(code);
        if (found == texts.end()) {
            // There is no translated file to name, so the English file name is given, and the
            // remaining checks are skipped for want of a text.
            fault(original.file, code, "is missing");
            continue;
        }
        const Text& translation = found->second;
        // This check and the two after it are independent, so one text can yield several faults.
        // An empty translation of "Hi {0}" is reported as empty and also for its missing token.
        if (translation.file != original.file)
            fault(translation.file, code, "stands in the English " + original.file);
        if (translation.text.empty() && !original.text.empty())
            fault(translation.file, code, "is empty");
        if (Tokens(translation.text) != Tokens(original.text))
            fault(translation.file, code,
                  fmt::format("has the tokens {} where English has {}", Tokens(translation.text),
                              Tokens(original.text)));
    }
    // The loop above starts from the English codes and cannot see additional ones, so this one
    // goes the other way.
    for (const auto& [code, translation] : texts)
        if (!english.contains(code))
            fault(translation.file, code, "is not an English code");
    return faults;
}

using Translations = Testing::EngineTest;

TEST_F(Translations, EveryLanguageHasTheEnglishCodesInTheSameFilesWithTheirTokens) {
    std::map<std::string, std::string> folders;
    for (const Engine::Element& setting :
         Engine::Element::Load("resources/StringDatabase.xml").children.at(0).children)
        folders[setting.RequiredAttribute("language").text] = setting.RequiredAttribute("folder").text;
    // These two assertions keep the comparison from passing on nothing, as an empty set of folders
    // or of English texts would yield few faults or none.
    ASSERT_EQ(folders.size(), 15u);
    const std::map<std::string, Text> english = ReadTexts(folders.at("English"));
    ASSERT_GT(english.size(), 100u);
    for (const auto& [language, folder] : folders)
        EXPECT_THAT(Faults(language, folder, english), testing::IsEmpty());
}

TEST_F(Translations, AFaultNamesTheLanguageTheFileAndTheCode) {
    WriteContent("strings/t-en/a.xml", R"(<Strings>
      <S code="t.line">One&lt;br>two {0}</S><S code="t.rich">&lt;b>Bold&lt;/b></S><S code="t.gone">Gone</S>
    </Strings>)");
    WriteContent("strings/t-en/b.xml", R"(<Strings><S code="t.moved">Moved</S></Strings>)");
    // Here t.line has lost a closing bracket, t.moved is in a.xml instead of b.xml, t.extra is
    // unknown to English and t.gone is left out. The text of t.rich differs but keeps its two
    // tags, so it must not be reported.
    WriteContent("strings/t-xx/a.xml", R"(<Strings>
      <S code="t.line">{0} eins&lt;br zwei</S><S code="t.rich">&lt;b>Fett&lt;/b></S>
      <S code="t.moved">Verschoben</S><S code="t.extra">Mehr</S>
    </Strings>)");
    WriteContent("strings/t-xx/b.xml", R"(<Strings/>)");

    EXPECT_THAT(
        Faults("Test", "strings/t-xx", ReadTexts("strings/t-en")),
        testing::UnorderedElementsAre(
            "Test, strings/t-xx/a.xml: t.gone is missing",
            R"(Test, strings/t-xx/a.xml: t.line has the tokens ["<", "{0}"] where English has ["<br>", "{0}"])",
            "Test, strings/t-xx/a.xml: t.moved stands in the English b.xml",
            "Test, strings/t-xx/a.xml: t.extra is not an English code"));
}

} // namespace
} // namespace Vornhalt
