/*
 * Checks how a localization label fills the Text on its object: the lookup of its string, the
 * format and capitals, and the wait for the string database. Load builds an object with the label
 * attributes a test asks for, and Shown reads the text of the object loaded last.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "support/EngineTest.h"
#include "ui/localization/StringDatabase.h"

namespace Vornhalt {
namespace {

class LocalizedLabel : public Testing::EngineTest {
public:
    LocalizedLabel() {
        // The escaped bracket makes the string hold a literal <br>, which the label shows as a
        // line break.
        WriteContent("strings/en/test.xml", R"(<Strings><S code="t.two">One&lt;br>two</S></Strings>)");
    }

    void Load(std::string_view fields) {
        object = LoadObjects(fmt::format(
            R"(<Object><Rect/><Text text="Authored"/><UILocalizationLabel {}/></Object>)", fields));
    }
    const std::string& Shown() const { return object->GetComponent<Engine::Text>()->String(); }

    Ref<Engine::SceneObject> object;
};

TEST_F(LocalizedLabel, FormatsItsTextOnceHoweverOftenItIsEnabled) {
    for (const auto& [code, shown] : {std::pair{"t.two", "ONE\nTWO:"}, {"t.missing", "AUTHORED:"}}) {
        // The doubled braces leave {0} for the label to fill in. A code that is not found keeps
        // the authored text, which is still formatted and capitalised.
        Load(fmt::format(R"(StringID="{}" formatString="{{0}}:" upperCase="true")", code));
        EXPECT_EQ(Shown(), shown);
        object->SetActive(false);
        // Formatting the shown text again on enabling would add a second colon.
        object->SetActive(true);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(LocalizedLabel, CapitalisesAsTheSelectedLanguageDoes) {
    WriteContent("strings/tr/test.xml", R"(<Strings><S code="t.tr">için ılık</S></Strings>)");
    ApplicationSession::Current();
    Globalizer::SetSelectedLanguage(Globalizer::Language::Turkish);
    Load(R"(StringID="t.tr" upperCase="true")");
    // Turkish has two letters i: the dotted one becomes İ and the dotless one I, which plain
    // capitalising would mix up.
    EXPECT_EQ(Shown(), "İÇİN ILIK");
}

TEST_F(LocalizedLabel, WaitsForTheDatabaseOnlyWhileEnabled) {
    ApplicationSession& session = ApplicationSession::Current();
    const Ref<StringDatabase> database = std::exchange(session.stringDatabase, nullptr);
    Load(R"(StringID="t.two" EnableWhenStringDatabaseIsvalid="true")");
    // Keeps the first object, since the next Load puts another one in its place.
    const auto hidden = object;
    hidden->SetActive(false);
    Load(R"(StringID="t.two" EnableWhenStringDatabaseIsvalid="true")");
    RunFor(0.3);
    EXPECT_EQ(Shown(), "");

    session.stringDatabase = database;
    RunFor(0.15);
    EXPECT_EQ(Shown(), "One\ntwo");
    // The first label was inactive when the database came back, so it stays empty while the active
    // one fills in.
    EXPECT_EQ(hidden->GetComponent<Engine::Text>()->String(), "");
}

TEST_F(LocalizedLabel, ReportsAFormatWithoutAPlaceForTheText) {
    Load(R"(StringID="t.two" formatString="none")");
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning), Contains(testing::HasSubstr("Format string")));
}

} // namespace
} // namespace Vornhalt
