/*
 * Runs the components, scenes and states meant for trying things out, and judges them by what they
 * log, show or move. TakeLog gives the messages of one level, and an exact or empty list is then
 * expected. Where a test loads scenes it does so additively, on top of what the fixture has set
 * up.
 */
#include "audio/player/MusicPlayer.h"
#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/material/Material.h"
#include "framework/application/ApplicationStateMachine.h"
#include "input/RemapInputHelper.h"
#include "support/AudioTest.h"
#include "support/Pictures.h"
#include "tools/log/GameLog.h"
#include "tools/log/LogModule.h"
#include "tools/testing/DelayedTest.h"
#include "tools/testing/StateTestMusicSync.h"
#include "tools/testing/TestComponents.h"
#include "world/track/chunks/ChunkController.h"
#include <set>

namespace Vornhalt {
namespace {

using Engine::Ref;
using TestPieces = Testing::AudioTest;

std::vector<std::string> Messages(const std::vector<std::string>& lines) {
    std::vector<std::string> messages;
    // Keeps the part before the first separator. A line without one stays whole, since find gives
    // npos.
    for (const std::string& line : lines)
        messages.push_back(line.substr(0, line.find(" | ")));
    return messages;
}

TEST_F(TestPieces, TheTimerTestFiresInTimeOrderAndCountsEveryRandomAddition) {
    Add<DelayedTest>();
    Step();
    RunFor(12);
    std::vector<std::string> fired = Messages(TakeLog(Engine::Log::Level::Info));
    // ElementsAre below compares the complete list in order, so the messages of the other checks
    // have to be taken out first.
    std::erase_if(fired, [](const std::string& message) {
        return message.starts_with("SpawnDelay") || message.starts_with("Heavy") ||
               message.starts_with("Realtime");
    });
    EXPECT_THAT(fired, testing::ElementsAre("A unremovable 0", "B 0.1", "C 1", "D at time 115", "E 2", "F 3",
                                            "G 10", "Added 3000/1000"));
}

TEST_F(TestPieces, TheLogOverlayListsPlayersOnceTheInputIsReady) {
    const Ref<Modules::LogModules::LogModule> module = LoadModule<Modules::LogModules::LogModule>();
    const Ref<Modules::LogModules::LogModuleRoot> root =
        module->GetSceneRoot<Modules::LogModules::LogModuleRoot>();
    RunFor(0.5);
    // MatchesRegex must match the whole text, so this also proves that no player list is shown
    // before the input is set up.
    EXPECT_THAT(root->OverlayText(), testing::MatchesRegex("[0-9]+ fps\n\nLast Used:\n\t--- "));

    RemapInputHelper::SetupRemap();
    Step();
    EXPECT_THAT(root->OverlayText(), testing::HasSubstr("\nPlayers:\n"));
}

TEST_F(TestPieces, TheChunkRiderStartsOverAUnitBeforeTheEnd) {
    const Ref<Engine::SceneObject> chunk = LoadObjects(R"(
        <Object name="Chunk"><ChunkController><Spline><Handle/><Handle position="0 0 101"/></Spline>
          <FlyAreas><Area/><Area/></FlyAreas></ChunkController></Object>)");
    const Ref<script> rider = Add<script>("Rider");
    rider->controller = chunk->GetComponent<Level::ChunkController>();
    rider->start = true;
    // 98 after 4.9 s is about 20 units a second. The rider therefore reaches 100, one unit before
    // the end at 101, after about 5 s. At 5.1 s it is some 2 units into the next round, below the
    // limit of 4.
    RunFor(4.9);
    EXPECT_NEAR(rider->current, 98, 0.5);
    EXPECT_NEAR(rider->Transform().Position().z, 97.7, 0.5);
    RunFor(0.2);
    EXPECT_LT(rider->current, 4);
}

TEST_F(TestPieces, EveryTestSceneRunsWithoutAnError) {
    RemapInputHelper::SetupRemap();
    for (const std::string_view scene :
         {"TestTimers", "TestScrollable", "TestOverlap", "TestChunkRide", "Editor"}) {
        Engine::Scenes::Load(scene, Engine::LoadMode::Additive);
        RunFor(2);
        // The log is checked inside the loop, so a message is put down to the scene that was
        // running.
        EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty()) << scene;
        EXPECT_THAT(TakeLog(Engine::Log::Level::Warning), testing::IsEmpty()) << scene;
        Testing::TakePicture(std::string(scene));
        // The unloading is asynchronous, and the step lets the engine work on it before the next
        // scene is added.
        const auto unloading = Engine::Scenes::UnloadAsync(scene);
        Step();
    }
}

TEST_F(TestPieces, TheMidiEffectsSceneLightsItsLampsToTheSong) {
    Engine::Scenes::Load("TestMidiEffects", Engine::LoadMode::Additive);
    // The tint is read from the loaded material itself, not from a lamp in the scene.
    const auto lamp = Engine::Assets::Load<Engine::Material>("world/materials#Kick");
    ASSERT_TRUE(RunUntil([] { return bool(Engine::FindFirst<MusicPlayer>()); }, 5));
    const Ref<MusicPlayer> player = Engine::FindFirst<MusicPlayer>();
    std::set<float> strengths;
    while (player->PlaybackTime() < 12) {
        Step();
        strengths.insert(lamp->GetColor("_TintColor").r);
    }
    // The set is sorted, so its ends are the weakest and the strongest value seen. A lamp that
    // kept one strength would give a difference of 0.
    EXPECT_GT(*strengths.rbegin() - *strengths.begin(), 0.2f);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
}

TEST_F(TestPieces, TheMusicSyncTestStateSaysThatItNoLongerFits) {
    RemapInputHelper::SetupRemap();
    Applications::ApplicationStateMachine machine;
    machine.ChangeState(std::make_shared<Tovrask::StateTestMusicSync>());
    for (int frame = 0; frame < 60; ++frame) {
        machine.Update();
        Step();
    }
    // Sixty updates must leave exactly one error, so the state may not repeat its message each
    // frame.
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                testing::ElementsAre(testing::HasSubstr("I have not fixed this test state yet")));
}

} // namespace
} // namespace Vornhalt
