/*
 * Checks how points earned in levels unlock cutscenes and worlds, first with a small rule set
 * written by the test and then with the game's own. The rules are read through a const reference
 * and keep no progress: that lives in the fixture's worlds, which is passed to each call that
 * reads or changes it.
 */
#include "engine/content/Assets.h"
#include "services/progression/ProgressionModule.h"
#include "support/EngineTest.h"

namespace Vornhalt::Modules::ProgressionModules {
namespace {

class WorldProgress : public Testing::EngineTest {
public:
    const Progression& LoadRules() {
        const auto module = Engine::Resources::Load<ProgressionModule>("ProgressionModule");
        module->Load().Step();
        return module->CurrentProgression();
    }

    Worlds worlds;
};

TEST_F(WorldProgress, RewardsCostTheSumOfThoseBeforeThemAndALevelCountsOnce) {
    // Must be written before LoadRules() reads it. The deltas add up, so the cutscenes cost 50 and
    // 100 points and the world 200.
    WriteContent("resources/ProgressionModule.xml", R"(<ProgressionModule><database>
        <ProgressionDefinition WorldIndex="0"><Rewards>
            <R deltaProgression="50" cutscene="true" cutsceneIndex="3"/>
            <R deltaProgression="50" cutscene="true" cutsceneIndex="4"/>
            <R deltaProgression="100" world="true"/>
        </Rewards></ProgressionDefinition></database></ProgressionModule>)");
    const Progression& rules = LoadRules();

    EXPECT_TRUE(rules.SetProgressGetTriggerCutscene(0, "a", 60, worlds));
    // 70 replaces the 60 of the same level instead of adding to it; a sum of 130 would have
    // reached the second cutscene at 100. That leaves 30 to go.
    EXPECT_FALSE(rules.SetProgressGetTriggerCutscene(0, "a", 70, worlds));
    EXPECT_EQ(rules.GetLastAvailableCutsceneIndex(0, worlds), 3);
    EXPECT_EQ(rules.GetNeededProgressDeltaToUnlockNextCutscene(0, worlds), 30);
    EXPECT_EQ(rules.GetLastCutsceneId(), 4);

    // 70 from "a" and 129 from "b" make 199, one short of the world's 200.
    rules.SetLevelProgress(129, 0, "b", worlds);
    EXPECT_FALSE(rules.CanUnlockWorld(1, worlds));
    EXPECT_TRUE(worlds.Contains(1)) << "asking adds the locked record";
    rules.SetLevelProgress(130, 0, "b", worlds);
    EXPECT_TRUE(rules.CanUnlockWorld(1, worlds));
    // World 5 may be played, and asking this adds no record, unlike CanUnlockWorld() above.
    EXPECT_TRUE(rules.CanPlayWorld(5, worlds) && !worlds.Contains(5));
    EXPECT_EQ(rules.Dump(worlds), "World[0] unlocks world 1\nprogress 200\nCutscenes Available < 3 4 > \n");
}

TEST_F(WorldProgress, EachOfTheGamesWorldsOpensAfterOneSongOfTheOneBefore) {
    const Progression& rules = LoadRules();
    for (int world = 1; world <= Progression::LASTWORLDINDEX; ++world) {
        EXPECT_EQ(rules.GetLastPlayableWorld(worlds), world - 1);
        rules.SetLevelProgress(ProgressionModule::ProgressionPointsPerLevel, world - 1, "song", worlds);
        ASSERT_TRUE(rules.CanUnlockWorld(world, worlds));
        // Earning the points is not enough: the next round expects this world to be playable, and
        // an unlocked one can't be unlocked again.
        rules.UnlockWorld(world, worlds);
        EXPECT_FALSE(rules.CanUnlockWorld(world, worlds));
    }
}

} // namespace
} // namespace Vornhalt::Modules::ProgressionModules
