/*
 * Loads a level's scene, builds its track and places a walker with a camera on it without starting
 * a game. One test visits the first three chunks and checks that the way is free, that the draw
 * calls stay within budget and that no errors are logged. The other lets the song play and checks
 * that materials and spectrum move with it. The constructor does the wiring that both rely on, and
 * FlyTo and Obstacle do the work for a single chunk.
 */
#include "engine/render/material/Material.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/texture/Texture.h"
#include "flow/session/LevelSceneDefinition.h"
#include "flow/session/PlayerSetting.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/player/Player.h"
#include "gameplay/spawning/SpawnMode.h"
#include "gameplay/spawning/generators/Generators.h"
#include "input/RemapInputHelper.h"
#include "support/Pictures.h"
#include "support/TrackTest.h"
#include "world/dioramas/DioramaModule.h"
#include "world/effects/SpectogramSignal.h"
#include "world/level/LevelSceneRoot.h"
#include "world/scenery/Landscape.h"
#include "world/sky/TovraskFog.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/walker/Walker.h"
#include "world/zones/TransitionRunner.h"

#include <set>

#include <glm/gtx/closest_point.hpp>

namespace Vornhalt::Level {
namespace {

// The bound is exclusive: 59 draw calls pass and 60 fail.
constexpr int sceneryDrawCallBudget = 60;

/// A level's scene and track, with the player's camera in landscape and nothing else of the player.
class Worlds : public Testing::TrackTest, public testing::WithParamInterface<const char*> {
public:
    Worlds() {
        // The walker and the player are members with initializers, so they exist before this body
        // runs. The quality is chosen before the level and its scene are loaded.
        Engine::Quality::Select(0);
        RemapInputHelper::SetupRemap();
        level = Engine::Assets::Load<Tovrask::LevelDefinition>(fmt::format("levels/{}", GetParam()));
        // Loaded in addition to the test's own scene, which holds the walker and the player.
        root = Engine::Scenes::Load(level->sceneDefinition->sceneName, Engine::LoadMode::Additive)
                   ->Roots()[0]
                   ->GetComponent<LevelSceneRoot>();
        // The fog sits on the sky camera under the walker's mount. The runner needs it to show a
        // zone's sky in that camera.
        root->transitionRunner->SetFogInstance(walker->Owner().GetComponentInChildren<TovraskFog>());
        Pool();
        // The walker and the tests share one track, so moving the walker and updating the track
        // work on the same chunks.
        track = walker->levelManager = std::make_shared<LevelManager>(*level);
        player->walker = walker;
        player->playerSetting = std::make_shared<PlayerSetting>(0);
        track->DoConnections(*player);
        walker->musicHandler = PlaySong();
        root->SetMusicHandler(walker->musicHandler);

        ModeInTime section;
        section.mode.Spawn = Engine::CreateAsset<SpawnModeTrack>();
        section.mode.Spawn->generator = Engine::CreateAsset<GeneratorBounce>();
        track->SetLevelMode(section);
    }

    /// The first piece of a chunk's scenery with an edge inside the tunnel or the corridor, and where.
    std::string Obstacle(ChunkInstance& chunk) const {
        // An empty result means that the way is free. Otherwise the text names the piece and the
        // distance from the start of the chunk, ready for the failure message.
        constexpr float tunnelRadius = 9;
        // Less than the tunnel's diameter of 18, so neighbouring spheres overlap. Halfway between
        // two centres, 5 from each, they still cover a radius of about 7.5.
        constexpr float step = 10;
        const auto pieces = chunk.SceneObject()
                                ->GetComponentInChildren<Landscape>()
                                ->Owner()
                                .GetComponentsInChildren<Engine::MeshFilter>();
        // Distances count from the start of the track, not of the chunk. One unit is left out at
        // both ends, at the seams to the neighbours.
        for (float distance = chunk.InheritedLength() + 1; distance < chunk.ChunkTotalLength() - 1;
             distance += step) {
            // Two ways must be free at the same distance: the tunnel around the track and the
            // corridor for free flight, which has a radius of its own.
            const std::pair<glm::vec3, float> spheres[] = {
                {track->GetCurrentPositionAndRotation(distance)->Position, tunnelRadius},
                {track->GetFreeFlyPositionAndRotation(distance)->Position,
                 track->GetFlyAreaData(distance).AreaRadius}};
            for (const auto& piece : pieces)
                for (const auto& [center, radius] : spheres)
                    if (Touches(*piece, center, radius))
                        return fmt::format("{} at {}", piece->Name(), distance - chunk.InheritedLength());
        }
        return "";
    }

    static bool Touches(const Engine::MeshFilter& piece, glm::vec3 center, float radius) {
        // The sphere is brought into the space of the mesh instead of moving all its points.
        // Radius 9 at scale 3 becomes a reach of 3. This needs the same scale on all axes and no
        // scale on the parents.
        const glm::vec3 point = Engine::MultiplyPoint(piece.Transform().WorldToLocal(), center);
        const float reach = radius / piece.Transform().LocalScale().x;
        const Engine::Bounds bounds = piece.sharedMesh->Bounds();
        // The nearest point of the bounding box rules out most distant pieces before their edges
        // are walked.
        if (glm::distance(point, glm::clamp(point, bounds.Min(), bounds.Max())) > reach)
            return false;
        const Engine::MeshData& mesh = piece.sharedMesh->Data();
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            const glm::vec3 from = mesh.positions[mesh.indices[i]];
            // The next corner within the same triangle, wrapping at its end: index 3 goes to 4, 4
            // to 5 and 5 back to 3.
            const glm::vec3 to = mesh.positions[mesh.indices[i - i % 3 + (i + 1) % 3]];
            if (glm::distance(point, glm::closestPointOnLine(point, from, to)) < reach)
                return true;
        }
        return false;
    }

    void FlyTo(float distance) {
        walker->SetPosInSplineZ(distance);
        // The track is updated by hand after each frame. Ten rounds give it time to catch up with
        // the jump.
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            track->Update(*player);
        }
    }

    // A speed of 0 keeps the walker where FlyTo puts it. The sky camera on the mount provides the
    // picture and the fog.
    Ref<Walker> walker = LoadObjects(R"(
        <Object>
          <Walker walkerSpeed="0" CameraMount="Mount" lookAhead="0 0 6.2"/>
          <Object name="Mount" position="0 3.8 -6.7"><Object template="world/SkyCamera"/></Object>
        </Object>)")
                             ->GetComponent<Walker>();
    Ref<Tovrask::Player> player = Add<Tovrask::Player>();
    Ref<LevelSceneRoot> root;
    std::shared_ptr<LevelManager> track;
};

TEST_P(Worlds, LeaveTheWayFreeAndDrawEachZoneWithinBudget) {
    // The loop uses zones and chunks 0 to 2, so fewer zones must stop the test here.
    ASSERT_GE(level->timeZones.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        ChunkInstance& chunk = *track->GetChunkInstances()[index];
        // A single zone that starts at 0 and takes no time to arrive, so the picture shows it
        // complete and not mixed with a neighbour.
        root->transitionRunner->SetZones({{0, 0, level->timeZones[index].zoneSetting}});
        root->transitionRunner->UpdateTime(0);
        FlyTo(chunk.InheritedLength() + 120);
        EXPECT_EQ(Obstacle(chunk), "") << chunk.SceneObject()->Name();
        Testing::TakePicture(fmt::format("{}-{}", GetParam(), index));
        // The counts are those of the picture just taken, so this has to follow it.
        EXPECT_LT(Engine::Graphics::LastCounts().drawCalls, sceneryDrawCallBudget);
    }

    const auto dioramas = Engine::Resources::Load<DioramaModule>("DioramaModule")
                              ->database.GetFirstAttribute<DioramaDatabase>()
                              ->dioramas;
    // The index in the scene's definition must lead to the diorama named after that scene, for
    // example DioramaWorld0 for World0. An index outside the list throws.
    EXPECT_EQ(dioramas.at(level->sceneDefinition->DioramaIndex()),
              "Diorama" + level->sceneDefinition->sceneName);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
}

using FirstWorld = Worlds;

// The alias gives this test a suite name of its own, so it runs for one level while the tests on
// Worlds run for all those listed.
TEST_P(FirstWorld, PulsesWithTheKickAndTheSpectrogram) {
    // The shared asset itself is watched, since the pulse is written to it.
    const auto lamp = Engine::Assets::Load<Engine::Material>("world/materials#Kick");
    const auto spectrum = root->Owner().GetComponentInChildren<SpectogramSignal>();
    std::set<float> strengths;
    std::set<float> levels;
    while (walker->musicHandler->PlaybackTime() < 12) {
        Step();
        strengths.insert(lamp->GetColor("_TintColor").r);
        levels.insert(spectrum->Levels()[2]);
    }
    // A set is sorted, so its last element less its first is the range covered during the 12 s.
    EXPECT_GT(*strengths.rbegin() - *strengths.begin(), 0.2f);
    EXPECT_GT(*levels.rbegin() - *levels.begin(), 0.2f);
    EXPECT_TRUE(
        Engine::Assets::Load<Engine::Material>("world/materials#Spectrum")->GetTexture("_Spectogram"));
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstWorld, testing::Values("first-light"));
INSTANTIATE_TEST_SUITE_P(Levels, Worlds,
                         testing::Values("first-light", "night-market", "undertow", "zenith", "pixel-orchard",
                                         "iron-bloom", "glasswing"));

} // namespace
} // namespace Vornhalt::Level
