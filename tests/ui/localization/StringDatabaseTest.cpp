/*
 * Checks how string files are read, merged and looked up, by language and code, both with small
 * files written by a test and with the game's own texts. Lookups go through the database of the
 * current session, and the collection it hands out follows the selected language. Objects bound to
 * a language and the lettering of spreadsheet columns are tested as well.
 */
#include "ui/localization/StringDatabase.h"

#include "engine/content/Assets.h"
#include "engine/scene/SceneObject.h"
#include "framework/application/ApplicationSession.h"
#include "support/EngineTest.h"
#include "ui/localization/DifficultyHelper.h"

#include <set>

namespace Vornhalt {
namespace {

using Globalizer::Language;
using Texts = Testing::EngineTest;

TEST_F(Texts, TheFilesOfALanguageAreMergedAndNoOtherLanguageStandsIn) {
    // The escaped bracket makes the break plain text for the XML reader, where a real element
    // would be refused, as the next test shows. The code t.hi is also in b.xml, to show which file
    // comes first.
    WriteContent("strings/en/a.xml", R"(<Strings><S code="t.hi">Hi $name&lt;br>!</S></Strings>)");
    WriteContent("strings/en/b.xml", R"(<Strings><S code="t.hi">Later</S><S code="t.b">B</S></Strings>)");
    StringDatabase& database = *ApplicationSession::Current().stringDatabase;
    const auto parser = std::make_shared<StringDatabase::StringDatabaseParser>();
    parser->Map("$name", [] { return "nobody"; });
    // Mapping the same name again replaces the earlier function, so the text below reads "Ada".
    parser->Map("$name", [] { return "Ada"; });
    database.SetParser(parser);

    EXPECT_EQ(database.GetFirstMatch("t.hi", Language::English), "Hi Ada<br>!");
    EXPECT_EQ(database.GetFirstMatch("t.b", Language::English), "B");
    // Codes are matched with their case. A language without the code gives an empty text, and so
    // does a combination of two languages, even though English alone has it.
    EXPECT_EQ(database.GetFirstMatch("T.B", Language::English), "");
    EXPECT_EQ(database.GetFirstMatch("t.b", Language::Danish), "");
    EXPECT_EQ(database.GetFirstMatch("t.b", Language::English | Language::French), "");

    std::vector<std::string> all;
    // This lookup returns the texts as they are stored, with "$name" left in, while GetFirstMatch
    // runs them through the parser. It gives both entries in the order of their files.
    for (const std::string& text : database.GetAllMatches("t.hi", Language::English))
        all.push_back(text);
    EXPECT_THAT(all, testing::ElementsAre("Hi $name<br>!", "Later"));
    EXPECT_EQ(DifficultyHelper::GetLocalizedName(Difficulty::Beginner), "Beginner");
}

TEST_F(Texts, MarkupThatWouldBeLostIsAnErrorWithItsPlace) {
    WriteContent("strings/en/a.xml", "<Strings>\n<S code=\"t\">a<br/>b</S></Strings>");
    EXPECT_THAT([] { Engine::Resources::Load<StringDatabase>("StringDatabase"); },
                testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr("strings/en/a.xml:2")));
}

TEST_F(Texts, NoCodeStandsTwiceInALanguageOfTheGame) {
    const StringDatabase& database = *ApplicationSession::Current().stringDatabase;
    for (const Language language : Engine::EnumValues<Language>()) {
        if (language == Language::None)
            continue;
        Globalizer::SetSelectedLanguage(language);
        // The collection is fetched again after each change of language. A null one ends the test
        // here, before the loop would dereference it.
        ASSERT_TRUE(database.StringCollection());
        std::set<std::string> codes;
        for (const auto& entry : *database.StringCollection())
            EXPECT_TRUE(codes.insert(entry.code).second) << entry.code << ", " << Engine::EnumName(language);
    }
}

TEST_F(Texts, AnObjectOfAnotherLanguageSwitchesItselfOff) {
    Globalizer::SetSelectedLanguage(Language::French);
    const auto french = LoadObjects(R"(<Object><GlobalizedSceneObject language="French"/></Object>)");
    const auto polish = LoadObjects(R"(<Object><GlobalizedSceneObject language="Polish"/></Object>)");
    Step();
    EXPECT_TRUE(french->IsActiveInHierarchy());
    EXPECT_FALSE(polish->IsActiveInHierarchy());
}

TEST(SpreadsheetColumns, AreLetteredWithoutAZero) {
    // The letters count from A without a zero digit. There are 26 names of one letter and 26 * 26
    // = 676 of two, together 702, so index 701 is the last of two letters, "ZZ", and 702 starts at
    // "AAA".
    for (const auto& [index, name] : {std::pair{0, "A"}, {25, "Z"}, {26, "AA"}, {701, "ZZ"}, {702, "AAA"}})
        EXPECT_EQ(StringDatabase::GetExcelColumnName(index), name);
    EXPECT_THROW(StringDatabase::GetExcelColumnName(-1), std::out_of_range);
}

} // namespace
} // namespace Vornhalt
