/*
 * Builds a small catalogue of four levels from XML and checks its counts, its validation and the
 * comparison of two levels; the last test validates the game's own catalogue. The levels that the
 * queries hand out are the catalogue's own objects, so a field changed through them shows in a
 * later Validate.
 */
#include "audio/song/MusicDefinition.h"
#include "engine/content/Assets.h"
#include "flow/session/LevelCollectionModule.h"
#include "support/EngineTest.h"

namespace Vornhalt::Modules::LevelCollectionModules {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Levels a and d are the ones in the build, in that order; b lacks the songPackage and c lacks
// InSongSelect.
class LevelCatalogue : public Testing::EngineTest {
public:
    LevelCatalogue() {
        WriteContent("test/worlds.xml", R"(<Assets><LevelSceneDefinition name="1" worldIndex="1"/>
            <LevelSceneDefinition name="3" worldIndex="3"/></Assets>)");
        WriteContent("test/Catalogue.xml", R"(<LevelCollectionModule><database>
            <LevelDefinition name="a" InSongSelect="true" sceneDefinition="test/worlds#3"
                             songPackage="Campaign" highscoreTablePrefix="4"/>
            <LevelDefinition name="b" InSongSelect="true" sceneDefinition="test/worlds#1"/>
            <LevelDefinition name="c" sceneDefinition="test/worlds#1" songPackage="Campaign"/>
            <LevelDefinition name="d" InSongSelect="true" sceneDefinition="test/worlds#1"
                             songPackage="Campaign" highscoreTablePrefix="5"/>
            </database></LevelCollectionModule>)");
        // Both files are in place before this, since the catalogue's levels refer to the scene
        // definitions in the first.
        catalogue = Engine::Assets::Load<LevelCollectionModule>("test/Catalogue");
    }

    Ref<LevelCollectionModule> catalogue;
};

TEST_F(LevelCatalogue, CountsOnlyOfferedLevels) {
    EXPECT_EQ(catalogue->GetLevelsInBuild().size(), 2u);
    EXPECT_EQ(catalogue->GetDynamicLevels().size(), 1u);
    // World ids come in the order of the levels, not sorted: a is in world 3, d in world 1.
    EXPECT_THAT(catalogue->GetWorldIds(), ElementsAre(3, 1));
    EXPECT_EQ(catalogue->GetProgressPossibleInWorld(1), 200);
    EXPECT_EQ(catalogue->GetProgressPossibleInWorld(2), 0);
    // A digit turns into a letter counted from A for 0, so 105 gives BAF; the sign is dropped.
    EXPECT_EQ(LevelCollectionModule::GetBoardId(-105), "Board-BAF");
}

TEST_F(LevelCatalogue, ReportsABoardThatTwoLevelsShare) {
    WriteContent("resources/BuildData.xml", "<BuildData/>");
    // A catalogue that is read leaves such a level out; the authoring tools' check finds it in one made by
    // hand.
    catalogue->GetLevelsInBuild().back()->highscoreTablePrefix = 4;
    catalogue->Validate(nullptr);
    ASSERT_EQ(catalogue->ValidationErrors().size(), 1u);
    EXPECT_THAT(catalogue->ValidationErrors()[0].message, HasSubstr("Duplicate highscoreTablePrefix 4 in d"));
}

TEST_F(LevelCatalogue, ALevelNamesWhatItLacksAndWhereItDiffers) {
    const auto levels = catalogue->GetLevelsInBuild();
    levels[0]->Validate(nullptr);
    EXPECT_FALSE(levels[0]->IsValid());
    ASSERT_EQ(levels[0]->ValidationErrors().size(), 3u);
    EXPECT_THAT(levels[0]->ValidationErrors()[2].message, HasSubstr("a.multiplayerScene"));
    EXPECT_EQ(levels[0]->HighscoreId_onlyForEditor, "Boards: 51 52 53");

    EXPECT_EQ(levels[0]->IsEqualTo(levels[1]), "name");
    levels[1]->seed = 1;
    levels[1]->levelId = "d";
    // The result names one field, the first that differs in the method's own order. The names
    // still differ here, but levelId is compared before them.
    EXPECT_EQ(levels[0]->IsEqualTo(levels[1]), "levelId");
}

TEST_F(LevelCatalogue, TheGamesOwnIsSound) {
    const auto shipped = Engine::Resources::Load<LevelCollectionModule>("LevelCollectionModule");
    EXPECT_TRUE(shipped->GetMusicDefinitionBySongId("zenith"));
    shipped->Validate(nullptr);
    // One failure for each error, so a single run lists them all.
    for (const OperationResultMessage& error : shipped->ValidationErrors())
        ADD_FAILURE() << error.message;
}

} // namespace
} // namespace Vornhalt::Modules::LevelCollectionModules
