/*
 * Checks how components and assets validate themselves and what they report. Components look up
 * other objects by path and log a warning for what they miss, while assets keep their failures and
 * pass results to a handler. The remaining checks cover the search by path and the database's
 * search by type and name.
 */
#include "framework/validation/PRDatabase.h"
#include "framework/validation/PVBehaviour.h"
#include "framework/validation/PathAttribute.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using testing::ElementsAre;
using Validation = Testing::EngineTest;

struct Doorbell final : Engine::Component {};
ENGINE_REGISTER(Doorbell);

struct Porch final : PVBehaviour {
    void OnValidation(const OperationResultHandler&) override {
        // The 1 fills the placeholder, and the star stands for a child of any name, so this finds
        // Door1 under Wall.
        bell = GetElement<Doorbell>("*/Door{0}", 1);
        GetElement<Doorbell>("Wall");
        GetElement<Doorbell>("Roof");
        // The same missing path as above, but an optional element is not reported. That is why
        // five failed lookups and checks give four warnings.
        GetOptionalElement<Doorbell>("Roof");
        GetElements<Porch>("Wall");
        AssertField(Ref<Doorbell>(), "spare");
    }

    Ref<Doorbell> bell;
};
ENGINE_REGISTER(Porch);

TEST_F(Validation, AComponentWiresWhatItFindsAndWarnsOfTheRest) {
    // Loading alone runs the validation; the test never calls it.
    const auto porch = LoadObjects(R"(<Object name="House"><Porch/>
        <Object name="Wall"><Object name="Door1"><Doorbell/></Object></Object></Object>)")
                           ->GetComponent<Porch>();

    EXPECT_EQ(porch->bell->Name(), "Door1");
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                ElementsAre("House/Wall not found\ntype Doorbell",
                            "component House (Porch) does not contain path Roof",
                            "House not found\ntype Porch", "field spare (Doorbell) is null"));
    EXPECT_EQ(PVBehaviour::LoggedFailureCount(), 4);
}

TEST_F(Validation, APathAttributeSearchesLaterChildrenFirst) {
    const auto root = LoadObjects(R"(<Object name="R"><Object name="A"><Object name="X"/></Object>
                                                      <Object name="B"><Object name="X"/></Object></Object>)");
    const PathAttributes::PathAttribute attribute("*/X/");
    EXPECT_EQ(attribute.DisplayPath(), "*/X");
    // Both A and B hold an X, and the one under B, the later child, is found.
    EXPECT_EQ(attribute.FindInTransform(root->Transform())->Path(), "R/B/X");
}

struct Recipe final : PRDataAsset {
    void OnValidation(const OperationResultHandler&) override {
        AssertNotEmpty(Name(), "name");
        AssertNotNull(next, "next");
    }

    Ref<Recipe> next;
};

TEST_F(Validation, AnAssetKeepsTheFailuresOfItsLastRunAndADatabaseSkipsTheDead) {
    const auto first = Engine::CreateAsset<Recipe>();
    const auto second = Engine::CreateAsset<Recipe>();
    const PRDatabase database{{Engine::CreateAsset<PRDataAsset>(), first, second}};
    second->next = first;
    std::vector<std::string> reported;
    // The handler hears of checks that pass as well: next is set, so its message lacks the words
    // "is null".
    second->Validate([&](const OperationResultMessage& result) { reported.push_back(result.message); });
    EXPECT_THAT(reported, ElementsAre("string name is empty", "field next (Recipe)"));
    EXPECT_EQ(database.GetFirstAttribute<Recipe>(), first);

    // From here on next refers to a destroyed asset, which validation counts as null and the
    // database passes over.
    Engine::DestroyImmediate(first);
    second->SetName("Soup");
    // Starts a new list of errors, so the complaint about the empty name is gone. No handler is
    // needed for that.
    second->Validate(nullptr);
    EXPECT_THAT(second->ValidationErrors(),
                ElementsAre(testing::Field(&OperationResultMessage::message, "field next (Recipe) is null")));
    EXPECT_EQ(database.GetFirstAttribute<Recipe>(), second);
    // The name is Soup, and the search minds the case.
    EXPECT_FALSE(database.GetFirstAttribute<Recipe>("soup"));
}

} // namespace
} // namespace Vornhalt
