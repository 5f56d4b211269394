/*
 * Flies a walker along a complete track and checks what the player would see and what the track
 * keeps alive. Tests choose a section by its generator type, place the walker or give it a speed,
 * and run frames. Each frame steps the engine and then updates the track, which switches chunks
 * and fades their parts. The results are read from renderers, materials, pictures and object
 * counts. Since fades take time, the number of frames flown before a check is part of what is
 * tested.
 */
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/PlayerSetting.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/spawning/SpawnMode.h"
#include "gameplay/spawning/generators/Generators.h"
#include "input/RemapInputHelper.h"
#include "support/Matchers.h"
#include "support/Pictures.h"
#include "support/TrackTest.h"
#include "world/level/LayerUtil.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Level {
namespace {

using Engine::Log::Level;
using testing::IsEmpty;

// Counts magenta pixels in the first fifth of the rows and the middle half of the columns, where
// the road or tunnel should fill the picture. Any such pixel is the camera background showing
// through a gap. The thresholds leave some room around pure magenta.
int BackgroundPixelsOnTheFloor(const Engine::Picture& picture) {
    int count = 0;
    for (int y = 0; y < picture.size.y / 5; ++y) {
        for (int x = picture.size.x / 4; x < picture.size.x * 3 / 4; ++x) {
            const Color color = picture.At(x, y);
            count += color.r > 0.8f && color.g < 0.1f && color.b > 0.8f;
        }
    }
    return count;
}

/// The second player on the first world's track, with a camera behind the ship and a magenta background.
class TrackFlight : public Testing::TrackTest {
public:
    TrackFlight() {
        RemapInputHelper::SetupRemap();
        walker->levelManager = track;
        player->walker = walker;
        player->playerSetting = std::make_shared<PlayerSetting>(1);
        // The walker and the settings are assigned before this call, which receives the player as
        // a whole.
        track->DoConnections(*player);
        walker->musicHandler = PlaySong();
    }

    // The track is not driven by the engine step, so it is updated by hand afterwards and sees the
    // walker where that step has put it.
    void Fly(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            track->Update(*player);
        }
    }

    // The generator's type decides what the track shows: in these tests GeneratorListPattern
    // brings the tunnel, GeneratorBounce the road and GeneratorFreefly neither.
    template <class Generator>
    void StartSection() {
        ModeInTime section;
        section.mode.Spawn = Engine::CreateAsset<SpawnModeTrack>();
        section.mode.Spawn->generator = Engine::CreateAsset<Generator>();
        track->SetLevelMode(section);
    }

    // Inactive objects are included because the part not shown at the moment may be switched off.
    // The chunk index and the part's name have to exist, as neither is checked here.
    Engine::Renderer& RendererOf(int chunk, std::string_view part) const {
        Engine::Transform& root = track->GetChunkInstances()[chunk]->SceneObject()->Transform();
        return *root.Find(part)->Owner().GetComponentInChildren<Engine::Renderer>(Engine::Inactive::Include);
    }
    Engine::Renderer& Road(int chunk) const { return RendererOf(chunk, "ChunkSplineRoad"); }
    Engine::Renderer& Tunnel(int chunk) const { return RendererOf(chunk, "ChunkToblerone"); }

    // The walker's distance keeps growing from lap to lap, so multiples of this sum mark the ends
    // of laps.
    float LoopLength() const {
        float length = 0;
        for (const auto& chunk : track->GetChunkInstances())
            length += chunk->LengthData().TotalLength;
        return length;
    }

    std::shared_ptr<LevelManager> track = BuildTrack();
    // With a speed of 0 the walker stays where a test puts it; only the lap test gives it a speed.
    Ref<Walker> walker = LoadObjects(R"(
        <Object>
          <Walker walkerSpeed="0" CameraMount="Mount" lookAhead="0 0 18"/>
          <Object name="Mount" position="0 3.4 -6"><Camera clearFlags="Color" backgroundColor="#f0f"/></Object>
        </Object>)")
                             ->GetComponent<Walker>();
    Ref<Tovrask::Player> player = Add<Tovrask::Player>();
};

TEST_F(TrackFlight, GoesRoundSeveralLapsByTheSongClockWithoutAJumpOrGrowth) {
    constexpr float speed = 150;
    walker->walkerSpeed = speed;
    StartSection<GeneratorListPattern>();
    // Lets the walker work out its first pose, which the loop reads through currentPosAndRot.
    Fly(2);

    std::vector<int> objectsAfterLap;
    float lastStep = 0;
    while (objectsAfterLap.size() < 3) {
        const float distance = walker->PosInSplineZ();
        const ImprovedSplineData before = *walker->currentPosAndRot;
        Fly(1);
        SCOPED_TRACE(distance);
        // The object shows the distance of the update before.
        const float moved = glm::distance(before.Position, walker->Transform().Position());
        // The first round has no earlier step to compare with. After that, the distance covered in
        // the world has to match the step along the spline within 3 percent, also across seams and
        // at the start of a new lap.
        if (lastStep > 0) {
            ASSERT_NEAR(moved, lastStep, 0.03f * lastStep);
        }
        ASSERT_LT(Engine::Angle(before.Rotation, walker->Transform().Rotation()), 1.5f);
        lastStep = walker->PosInSplineZ() - distance;
        ASSERT_NEAR(lastStep, speed * frameSeconds, 0.2f);
        // With no lap recorded the threshold is one loop length, with one recorded it is two, so
        // each lap adds a single count.
        if (walker->PosInSplineZ() > (objectsAfterLap.size() + 1) * LoopLength())
            objectsAfterLap.push_back(Engine::LiveObjectCount());
    }
    // The position has to agree with the song's playback time after three laps, so small errors in
    // the steps must not add up.
    EXPECT_NEAR(walker->PosInSplineZ(), speed * walker->musicHandler->PlaybackTime(), 0.5);
    // Equal counts after each lap show that passing chunks and spawned objects do not pile up.
    EXPECT_THAT(objectsAfterLap, testing::Each(objectsAfterLap[0]));
    EXPECT_EQ(std::ranges::count_if(track->GetChunkInstances(), &ChunkInstance::IsActive), 3);
    EXPECT_THAT(TakeLog(Level::Error), IsEmpty());

    track->Reset();
    EXPECT_THAT(track->GetStartPositionAndRotation()->Position, Testing::IsNear({0, 0, 0}));
    EXPECT_EQ(std::ranges::count_if(track->GetChunkInstances(), &ChunkInstance::IsActive), 2);
}

TEST_F(TrackFlight, SeesAnUnbrokenRoadAndTunnelAcrossEverySeam) {
    const int chunkCount = std::ssize(track->GetChunkInstances());
    StartSection<GeneratorListPattern>();
    // The first lap of seams is seen with the tunnel, the second with the road.
    for (int seam = 0; seam < 2 * chunkCount; ++seam) {
        if (seam == chunkCount)
            StartSection<GeneratorBounce>();
        const float distance = track->GetChunkInstances()[seam % chunkCount]->ChunkTotalLength();
        walker->SetPosInSplineZ(distance - 1);
        // Leaves time for a change of section to finish fading before the picture is taken one
        // unit ahead of the seam.
        Fly(90);

        EXPECT_EQ(BackgroundPixelsOnTheFloor(Testing::TakePicture(fmt::format("Seam{}", seam))), 0) << seam;
        // Crossing the seam lets the track move on before the walker is placed at the next one.
        walker->SetPosInSplineZ(distance + 1);
        Fly(1);
    }
}

TEST_F(TrackFlight, FadesBetweenTunnelAndRoadAndCutsThePlayersHoles) {
    StartSection<GeneratorListPattern>();
    Fly(90);
    EXPECT_TRUE(Tunnel(1).IsActiveAndEnabled());
    EXPECT_FALSE(Road(1).IsActiveAndEnabled());

    player->placePickups = Add<PlacePickupsOnPath>();
    const float seam = track->GetChunkInstances()[1]->InheritedLength();
    // The values are pairs of start and end distances along the track. The second hole reaches
    // across the seam, from 10 units before it to 5 after.
    player->placePickups->holesArray = {20, 30, seam - 10, seam + 5};
    walker->SetRotationLane(1, true);
    StartSection<GeneratorBounce>();
    // Fifteen frames stop in the middle of the fade, where the road is already active but its fade
    // start is still negative.
    Fly(15);
    const Engine::Material& road = *Road(1).SharedMaterial();
    EXPECT_TRUE(Road(1).IsActiveAndEnabled());
    EXPECT_LT(road.GetFloat("_FadeStartFar"), 0);
    EXPECT_NEAR(Tunnel(1).SharedMaterial()->GetFloat("_TunnelRotation"), 240 * Engine::radiansPerDegree,
                1e-3);
    // Holes are given to a chunk relative to its start and cut to its extent. The first lies
    // before chunk 1 and shrinks to 0, 0, while the one across the seam becomes 0 to 5.
    EXPECT_THAT(
        std::vector(road.GetFloatArray("_HolesArray").begin(), road.GetFloatArray("_HolesArray").begin() + 5),
        testing::Pointwise(testing::FloatNear(1e-3), {0.f, 0.f, 0.f, 5.f, 0.f}));
    Fly(75);
    // The material reference was taken during the fade, so the road has to keep the same material
    // until it ends.
    EXPECT_GT(road.GetFloat("_FadeStartFar"), 0);
    EXPECT_FALSE(Tunnel(1).IsEnabled());

    StartSection<GeneratorFreefly>();
    // The road is still there early in the fade-out and is switched off only once it has ended.
    Fly(15);
    EXPECT_TRUE(Road(1).IsActiveAndEnabled());
    Fly(75);
    EXPECT_FALSE(Road(1).IsActiveAndEnabled() || Tunnel(1).IsEnabled());

    StartSection<GeneratorListPattern>();
    Fly(60);
    track->TriggerOutMode();
    Fly(120);
    EXPECT_EQ(Tunnel(0).SharedMaterial()->GetColor("_color").a, 0);
}

TEST_F(TrackFlight, BringsEachChunkInOnItsPlayersLayerAndWithTheSceneryAsItIsSet) {
    // Asks for activity in the hierarchy, so scenery below a switched-off parent counts as hidden
    // too.
    const auto showsArt = [&](int chunk) {
        return track->GetChunkInstances()[chunk]
            ->SceneObject()
            ->Transform()
            .Find("Art")
            ->Owner()
            .IsActiveInHierarchy();
    };
    EXPECT_TRUE(showsArt(0));
    // The player takes slot 1, which is the index the road's layer is expected to follow below.
    Pool().Players = {nullptr, player};
    Tovrask::GlobalSettings::Live().SetRenderChunks(false);

    const float seam = track->GetChunkInstances()[0]->ChunkTotalLength();
    // Standing exactly on the seam does not yet bring in chunk 2; a tenth of a unit beyond it
    // does.
    walker->SetPosInSplineZ(seam);
    Fly(1);
    EXPECT_FALSE(track->GetChunkInstances()[2]->IsActive());
    walker->SetPosInSplineZ(seam + 0.1f);
    Fly(1);
    for (const int chunk : {0, 1, 2}) {
        EXPECT_TRUE(track->GetChunkInstances()[chunk]->IsActive());
        // The setting was changed while the first chunks were already active, so it has to reach
        // those as well as the one brought in later.
        EXPECT_FALSE(showsArt(chunk));
        EXPECT_EQ(Road(chunk).Owner().layer, LayerUtil::EntityLayer(1));
    }
}

} // namespace
} // namespace Vornhalt::Level
