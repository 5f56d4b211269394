/*
 * Loads small level scenes and checks what their root and the components in them do: passing the
 * start and the song's progress to listeners, thinning scenery by player count, building a session
 * for a developer, and sorting layers for occlusion. Most tests load markup into the level
 * template, start a session with some players, step a few frames and look at the objects.
 */
#include "world/level/LevelSceneRoot.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/camera/Camera.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationState.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "support/InputTest.h"
#include "world/level/LayerOcclusion.h"
#include "world/level/UpdateListener.h"

namespace {

using namespace Vornhalt;
using Tovrask::GameSession;

// Counts the calls it gets, so a test can tell a start without updates from a running song.
class SongWatcher final : public UpdateListener {
public:
    void OnStartGame(GameSession&) override { ++starts; }
    void UpdateGame(double, float) override { ++updates; }

    int starts = 0;
    int updates = 0;
};

// Registration is what lets the markup below create the component by its name.
ENGINE_REGISTER(SongWatcher);

class LevelRoot : public Testing::InputTest {
public:
    Ref<LevelSceneRoot> Load(std::string_view contents) {
        // The template brings the LevelSceneRoot that is returned; the contents become part of the
        // same object, next to the hub with its ground material.
        return LoadObjects(fmt::format(R"(<Object template="world/LevelScene">
            <TransitionHub GroundMaterial="worlds/world0/looks#Ground"/>{}</Object>)",
                                       contents))
            ->GetComponent<LevelSceneRoot>();
    }

    static void Start(LevelSceneRoot& root, int playerCount) {
        // A session that exists is used again but emptied first. Otherwise starting with 2 and
        // then 4 players would leave 6 in it.
        const auto session = GameSession::Current() ? GameSession::Current() : GameSession::Create();
        session->LeaveAll();
        for (int index = 0; index < playerCount; ++index)
            session->Join();
        root.StartGame(*session);
    }
};

TEST_F(LevelRoot, TellsInactiveListenersButNotDestroyedOnes) {
    const auto root = Load(R"(<Object name="Doomed"><SongWatcher/></Object>
                              <Object name="Off" active="false"><SongWatcher/></Object>)");
    const auto watcher = root->Transform().Find("Off")->Owner().GetComponent<SongWatcher>();
    // Destroyed before the start, so the root must not call a listener that was in the scene when
    // it was loaded but is gone now.
    Engine::DestroyImmediate(root->Transform().Find("Doomed"));
    Start(*root, 1);
    Step();
    EXPECT_EQ(watcher->starts, 1);
    // The start has been passed on, but there are no updates while the root has no music handler.
    EXPECT_EQ(watcher->updates, 0);
    EXPECT_EQ(Engine::Scenes::Active(), root->Owner().Scene());

    root->SetMusicHandler(Add<MusicHandler>());
    Step(2);
    // The two frames with a handler are counted; the one after the cleanup must add nothing.
    root->Cleanup();
    Step();
    EXPECT_EQ(watcher->updates, 2);
}

TEST_F(LevelRoot, IsThinnedForSeveralPlayersAndRestoredForOne) {
    const auto root = Load(R"(
        <Object name="Birds"><DisableOnNumberOfPlayers/></Object>
        <Object name="Trees"><DisableOnNumberOfPlayers><overrides><On platform="Linux" playerLimit="4"/></overrides>
          </DisableOnNumberOfPlayers></Object>
        <Object name="Snow"><ParticleSystem rate="40"/><ParticlesReducedOnNumberOfPlayers/></Object>)");
    // The return type is spelled auto& because a plain auto would drop the reference and try to
    // copy the object.
    const auto object = [&](const char* name) -> auto& {
        return root->Transform().Find(name)->Owner();
    };
    // The order matters. Going from 2 to 4 shows that the rate is halved from the original 40, not
    // again from 20 to 10, and ending with 1 shows that everything comes back.
    for (const int players : {2, 4, 1}) {
        Start(*root, players);
        EXPECT_EQ(object("Birds").IsActive(), players == 1);
        // The override raises the limit to 4, so the trees stay for two players while the birds
        // are already gone.
        EXPECT_EQ(object("Trees").IsActive(), players < 4);
        EXPECT_EQ(object("Snow").GetComponent<Engine::ParticleSystem>()->rate, players == 1 ? 40 : 20);
    }
}

TEST_F(LevelRoot, BuildsADevelopersSession) {
    const auto root =
        Load(R"(<LevelSceneRoot levelSceneDefinition="worlds/world0/definition" PlayersInEditor="7"
        DifficultyInEditor="Easy, Hard" StartAtCustomTime="true" CustomTime="12">
        <LevelInEditor><LevelDefinition levelId="try"/></LevelInEditor></LevelSceneRoot>)");
    std::shared_ptr<GameSession> session;
    // The hook stands in for the making of a game state: it keeps the session it is given and
    // returns no state.
    LevelSceneRoot::StartStateHook() = [&](std::shared_ptr<GameSession> given) {
        session = given;
        return nullptr;
    };
    // The first call only returns a function; it is the second that builds the session and reaches
    // the hook.
    root->NewStartState()();

    ASSERT_EQ(session, GameSession::Current());
    // The seven players asked for are held to four. This is an assertion because the fourth is
    // looked up below.
    ASSERT_EQ(session->Players().size(), 4u);
    EXPECT_FALSE(session->isSingleplayer);
    EXPECT_EQ(session->devStartSongAt, 12);
    // The level in the markup gives only its id, so its scene has to come from the root's
    // levelSceneDefinition.
    EXPECT_EQ(session->levelDefinition->multiplayerScene->sceneName, "World0");
    EXPECT_FALSE(session->Players()[0]->input.isControlledByAutoplayer);
    EXPECT_TRUE(session->Players()[3]->input.isControlledByAutoplayer);
    // Two difficulties are listed for four players, and the fourth still gets one of them.
    EXPECT_EQ(session->Players()[3]->playerGameSession->Difficulty, Difficulty::Hard);
}

TEST_F(LevelRoot, TriggersHeedOnlyShipsAndCameras) {
    const auto root = Load(R"(
        <Object name="Door"/>
        <Object position="0 0 50"><BoxCollider isTrigger="true" size="4"/>
          <SetActiveTrigger Objects="../Door" ActiveStateOnStart="Inactivate"/>
          <LayerOcclusionTrigger Vis1="true" Vis4="true"/></Object>
        <Object name="Eye" tag="MainCamera"><Camera cullingMask="* -Vis4 -UI"/><SphereCollider/></Object>
        <Object name="Ship" tag="Player"><SphereCollider/></Object>)");
    const auto find = [&](const char* name) { return root->Transform().Find(name); };
    Start(*root, 1);
    // The camera enters the box alone: its mask changes but the door stays shut, since that
    // trigger waits for the ship.
    find("Eye")->SetPosition({0, 0, 50});
    Step(3);
    EXPECT_FALSE(find("Door")->Owner().IsActive());
    // Vis1 and Vis4 are on and the other Vis layers off, although the camera began without Vis4.
    // UI stays off because the trigger leaves layers outside its own set alone.
    EXPECT_EQ(find("Eye")->Owner().GetComponent<Engine::Camera>()->cullingMask,
              Engine::LayerMask::Parse("* -UI -Vis0 -Vis2 -Vis3 -Vis5 -Vis6 -Vis7"));

    find("Ship")->SetPosition({0, 0, 50});
    Step(3);
    EXPECT_TRUE(find("Door")->Owner().IsActive());
}

// Scenery made for more layers than the project names: each missing one stands for the last layer, and the
// flag of the last of them decides that layer.
TEST_F(LevelRoot, AnOcclusionTriggerTakesAMissingLayerForTheLast) {
    WriteContent("Project.xml",
                 R"(<Project firstScene="Boot"><layers>Default, Vis0, Vis1</layers></Project>)");
    // The project has to be read again for the shorter list of layers to count.
    Restart();
    const auto trigger = LoadObjects(R"(<Object><LayerOcclusionTrigger Vis1="true" Vis7="true"/></Object>)")
                             ->GetComponent<LayerOcclusionTrigger>();
    using Engine::LayerMask;
    // Default, Vis0 and Vis1 are layers 0, 1 and 2. Vis2 to Vis7 are missing and all mean layer
    // 31, where the flag of Vis7 wins over the unset ones before it. Only Vis0 is therefore taken
    // out of a full mask.
    EXPECT_EQ(trigger->ApplyMask({}), LayerMask::Of(2) | LayerMask::Of(31));
    EXPECT_EQ(trigger->ApplyMask(LayerMask::Everything()), ~LayerMask::Of(1));
}

TEST_F(LevelRoot, SceneryTakesTheLayerOfTheFirstBoxAroundIt) {
    WriteContent("rock.xml", "<Mesh><shapes><Box/></shapes></Mesh>");
    const auto root = Load(R"(
        <Object name="Boxes"><LayerOcclusion parentsOfOccludees="../Art" SetLayersOfOccludees="true"/>
          <Object layer="Vis2"><BoxCollider size="4"/></Object>
          <Object layer="Vis3"><BoxCollider size="20"/></Object></Object>
        <Object name="Art" layer="Vis7">
          <Object position="1 0 0"><MeshFilter mesh="rock"/><MeshRenderer/></Object>
          <Object position="9 0 0"><MeshFilter mesh="rock"/><MeshRenderer/></Object>
          <Object position="11 0 0"><MeshFilter mesh="rock"/><MeshRenderer/></Object></Object>)");
    // No frame is stepped, so loading alone must have sorted the scenery.
    std::vector<std::string> layers;
    for (const auto& rock : root->Transform().Find("Art")->Children())
        layers.push_back(Engine::Layers::NameOf(rock->Owner().layer));
    // The boxes reach 2 and 10 from the middle. The rock at 1 is in both and takes the first, the
    // one at 9 is only in the second, and the one at 11 is in neither and keeps its own layer, not
    // its parent's Vis7.
    EXPECT_THAT(layers, testing::ElementsAre("Vis2", "Vis3", "Default"));
    EXPECT_FALSE(root->Transform().Find("Boxes")->Owner().IsActive());
}

} // namespace
