/*
 * Exercises the store of custom levels against files in the test's data folder: saving, renaming,
 * deleting, setting a damaged file aside, merging loaded JSON and reading colours from text. The
 * manager tests get theirs from Start(), which restarts first, so a second call plays the part of
 * a new run of the game. MakeLevel() builds the same level for a given save name, which lets a
 * loaded level be compared with a new one.
 */
#include "audio/song/MusicDefinition.h"
#include "engine/core/Files.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/chart/ModesInTimeSerializer.h"
#include "services/customlevels/CustomLevelManager.h"
#include "services/customlevels/SaveData.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace Vornhalt {
namespace {

namespace fs = std::filesystem;
using Tovrask::LevelDefinition;
using ZunJSON::JSONNode;

class CustomLevels : public Testing::EngineTest {
public:
    // Tests take a new reference from each call instead of keeping the one from before the
    // restart.
    CustomLevelManager& Start() {
        Restart();
        CustomLevelManager::Instance().Initialize().Step();
        return CustomLevelManager::Instance();
    }

    // Builds a new asset on each call and doubles as the song lookup for GetLevelDefinition(), so
    // a loaded level holds another song object with the same id and must still compare as equal.
    static Ref<MusicDefinition> SongWithId(std::string_view id) {
        const auto song = Engine::CreateAsset<MusicDefinition>();
        song->songId = id;
        return song;
    }

    static Ref<LevelDefinition> MakeLevel(std::string saveName) {
        const auto level = Engine::CreateAsset<LevelDefinition>();
        level->CreateEmpty();
        level->SetName("Asset");
        level->SaveName = std::move(saveName);
        // The quotes come back intact only if they are escaped in the JSON.
        level->levelId = "my \"level\"";
        level->InSongSelect = true;
        level->seed = -7;
        level->levelOrder = 100.5f;
        level->sceneDefinition->sceneName = "Alone";
        level->multiplayerScene->sceneName = "Together";
        level->MusicDefinition = SongWithId("zenith");
        level->Modes = ModesInTimeSerializerZunJson().Load(JSONNode::CreateFromString(R"({"EndTime":90})"));
        return level;
    }

    std::string Read(std::string_view name) const { return Engine::ReadFile(data.Path() / name); }
};

TEST_F(CustomLevels, ALevelSurvivesARestartAndARenameWithoutItsSong) {
    CustomLevelManager& first = Start();
    first.SetLevelAndSave(*MakeLevel("Old"), nullptr);
    first.SetLevelAndSave(*MakeLevel("New Copy"), nullptr);

    int completions = 0;
    CustomLevelManager& second = Start();
    // The first target is taken, so that rename must leave "Old" in place for the second one to
    // find. The callback runs both times and so says nothing about success.
    for (const char* name : {"New Copy", "New"})
        second.Rename("Old", name, nullptr, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    // "New" and "New Copy" both exist by now, so the suffix is added twice.
    EXPECT_EQ(second.MakeUniqueName("New"), "New Copy Copy");

    const std::vector<SaveItem> items = Start().GetSavedLevels();
    ASSERT_EQ(items.size(), 2u);
    const auto loaded = items[1].GetLevelDefinition(&SongWithId);
    EXPECT_EQ(loaded->IsEqualTo(MakeLevel("New")), std::nullopt);
    // IsEqualTo() gives the name of a member that differs, or nothing when the levels match.
    EXPECT_EQ(loaded->IsEqualTo(MakeLevel("Old")), "SaveName");
    EXPECT_EQ(loaded->Modes->EndTime, 90);
}

TEST_F(CustomLevels, AnUnreadableFileIsNotOverwrittenUntilItHasBeenCopied) {
    const std::string damaged = R"({"Mine":{"seed":)";
    data.Write("UserData", damaged);
    CustomLevelManager& levels = Start();
    {
        // With no room for the copy, the save must leave the damaged file as it is.
        const Testing::FullDisk full;
        levels.SetLevelAndSave(*MakeLevel("A"), nullptr);
    }
    EXPECT_EQ(Read("UserData"), damaged);

    // With room again, the damaged text goes to the copy first and is then replaced. Once "A" is
    // deleted, an empty object is left.
    levels.Save(nullptr);
    levels.Delete("A", nullptr);
    EXPECT_EQ(Read("UserData.unreadable"), damaged);
    EXPECT_EQ(Read("UserData"), "{}");
    // The file now holds "{}", which a restart must not take for a damaged one and copy again.
    Start().Save(nullptr);
    EXPECT_FALSE(fs::exists(data.Path() / "UserData.unreadable.1"));
}

TEST_F(CustomLevels, ALoadMergesIntoWhatIsThere) {
    using enum Services::SaveData::Result;
    const auto service = Services::SaveData::GetService();
    // One object goes through all the loads, so the order of the cases matters: the first sets b
    // from 0 to 2, leaves c and appends a, and the failed loads after it must change nothing.
    const JSONNode json = JSONNode::CreateFromString(R"({"b":0,"c":3})");
    service->Load(json, nullptr);
    EXPECT_EQ(service->Result(), FailedFileNotFound);
    // One larger than any file that the game keeps is not read at all.
    const std::string tooLarge = R"({"b":")" + std::string(Engine::largestDataFile, 'x') + R"("})";
    for (const auto& [text, result] :
         {std::pair<std::string, Services::SaveData::Result>{R"({"a":1,"b":2})", Success},
          {"{}", Failed},
          {"[1]", Failed},
          {tooLarge, Failed}}) {
        data.Write("UserData", text);
        service->Load(json, nullptr);
        EXPECT_EQ(service->Result(), result) << text.substr(0, 20);
        // Short, for what a large file would merge.
        EXPECT_EQ(json.ToString().substr(0, 100), R"({"b":2,"c":3,"a":1})");
    }
}

TEST(ColorText, ReadsWhatItCan) {
    using namespace LevelDefinitionSerializer;
    // Missing or unreadable colour parts become 0, a missing alpha becomes 1 and a fifth part is
    // dropped.
    for (const auto& [text, written] :
         {std::pair{"", "0,0,0,1"}, {"1,0.5", "1,0.5,0,1"}, {"x,1,1,1,1", "0,1,1,1"}})
        EXPECT_EQ(Save(LoadColor(text)), written);
}

} // namespace
} // namespace Vornhalt
