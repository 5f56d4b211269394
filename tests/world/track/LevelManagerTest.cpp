/*
 * Builds tracks out of chunks and checks how they are joined, looked up by distance, reused and
 * refused. Most tests use straight chunks written for the purpose, where a distance along the
 * track is simply a z coordinate; one uses a bent chunk to see the seams welded, and the last goes
 * through the game's own chunks. Chunks come from a pool that outlives a track, so a test that
 * builds several in turn depends on the earlier ones giving back what they took.
 */
#include "engine/render/mesh/Mesh.h"
#include "support/Matchers.h"
#include "support/TrackTest.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/track/chunks/ChunkController.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/track/meshes/ChunkSplineGeometry.h"

namespace Vornhalt::Level {
namespace {

using Engine::Log::Level;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsWithin;
using testing::ThrowsMessage;

// Each chunk is named after its length, so a list of names in a test also tells where every seam
// lies.
class TrackLoop : public Testing::TrackTest {
public:
    TrackLoop() {
        for (const int length : {500, 700, 800, 900, 1000, 3200})
            WriteStraightChunk(std::to_string(length), length);
    }
};

TEST_F(TrackLoop, IsLengthenedWithCopiesToThreeThousandUnitsAndThreeChunks) {
    // The chunks are repeated in order until both limits are met. 1000 and 800 make 1800, then
    // 2800, then 3600, so four chunks; 3200 and 500 are long enough at once but need a third
    // chunk.
    const std::pair<std::string_view, std::vector<int>> cases[] = {{"1000, 800", {1000, 800, 1000, 800}},
                                                                   {"1000, 900, 700", {1000, 900, 700, 1000}},
                                                                   {"3200, 500, 700", {3200, 500, 700}},
                                                                   {"3200, 500", {3200, 500, 3200}},
                                                                   {"3200", {3200, 3200, 3200}}};
    for (const auto& [chunks, expected] : cases) {
        const auto track = BuildTrack(chunks);
        std::vector<int> lengths;
        for (const auto& chunk : track->GetChunkInstances())
            lengths.push_back(Engine::RoundToInt(chunk->LengthData().TotalLength));
        EXPECT_EQ(lengths, expected) << chunks;
    }
}

TEST_F(TrackLoop, ADebugSamplerFollowsOneChunkUpToItsLastUnit) {
    // The chunk stands at x 10 and is turned to run along +x, so 100 units in is x 110 and its end
    // is x 510.
    const auto chunk =
        LoadObjects(R"(<Object template="track/chunks/500" position="10 0 0" rotation="0 90 0"/>)")
            ->GetComponent<ChunkController>();
    const ImprovedSplineLengthData table = chunk->Spline.GetSplineLength();
    const std::optional<ImprovedSplineData> pose =
        ChunkControllerDebug::GetSplinePositionAndRotationData(*chunk, 100, table);
    ASSERT_TRUE(pose);
    EXPECT_THAT(pose->Position, IsWithin(0.01f, glm::vec3(110, 0, 0)));
    EXPECT_THAT(pose->Rotation * Engine::Axis::forward, IsWithin(0.001f, glm::vec3(1, 0, 0)));
    EXPECT_TRUE(ChunkControllerDebug::GetSplinePositionAndRotationData(*chunk, 498.9f, table));
    // The pose stops one unit before the end: the chunk is 500 long, and the limit lies between
    // 498.9 and 499.1.
    EXPECT_FALSE(ChunkControllerDebug::GetSplinePositionAndRotationData(*chunk, 499.1f, table));

    EXPECT_THAT(ChunkControllerDebug::GetForwardPosition(*chunk, table, 1, 0),
                IsWithin(0.01f, glm::vec3(510, 0, 0)));
    // 1 stands for the whole chunk, and a larger value is not cut off but carries on past the end.
    EXPECT_GT(ChunkControllerDebug::GetForwardPosition(*chunk, table, 1.2f, 0).x, 520);
}

TEST_F(TrackLoop, HasNoPoseOutsideTheChunksInUseNorOnceDisposed) {
    const auto track = BuildTrack("500, 700, 900");
    // Two chunks are in use, 500 and 700 long, so the track ends at 1200. The radius is 500 at the
    // first seam and grows to 700 by the second, which gives 600 midway at 850. Poses end a little
    // before the radius does: at 1199.6 there is no pose but still a radius. Not a number counts
    // as outside.
    const struct {
        float distance;
        bool hasPose;
        float radius;
    } cases[] = {{-0.01f, false, 0},    {0, true, 900},      {499.99f, true, 500},
                 {500.01f, true, 500},  {850, true, 600},    {1199.4f, true, 700},
                 {1199.6f, false, 700}, {1200.1f, false, 0}, {NAN, false, 0}};
    for (const auto& [distance, hasPose, radius] : cases) {
        SCOPED_TRACE(distance);
        EXPECT_EQ(track->GetCurrentPositionAndRotation(distance).has_value(), hasPose);
        EXPECT_EQ(track->GetFreeFlyPositionAndRotation(distance).has_value(), hasPose);
        EXPECT_NEAR(track->GetFlyAreaData(distance).AreaRadius, radius, 0.5);
    }
    const ChunkInstance& second = *track->GetChunkInstances()[1];
    // A chunk takes distances from the start of the track, not from its own. 499 would be well
    // inside 700 units, but this chunk covers 500 to 1200.
    EXPECT_THROW(second.GetSplinePositionAndRotationData(499, nullptr), std::out_of_range);
    EXPECT_THROW(second.GetSplinePositionAndRotationData(second.ChunkTotalLength(), nullptr),
                 std::out_of_range);

    // A disposed track still accepts calls; it then has no pose and a radius of 0.
    track->Dispose();
    track->Reset();
    track->TriggerOutMode();
    EXPECT_FALSE(track->GetStartPositionAndRotation());
    EXPECT_EQ(track->GetFlyAreaData(10).AreaRadius, 0);
}

TEST_F(TrackLoop, PlacesPointsByLaneRollAndByCorridor) {
    const auto track = BuildTrack("500, 700, 900");
    const auto pose = LevelPositionHelpers::GetCurrentRotatedPositionAndRotation(*track, {1, -3, 600}, 90);
    // A roll of 90 turns (1, -3) into (3, 1), and up into -x. The distance of 600 is left as it
    // is.
    EXPECT_THAT(pose->Position, IsWithin(0.01f, glm::vec3(3, 1, 600)));
    EXPECT_THAT(pose->Rotation * Engine::Axis::up, IsWithin(0.01f, glm::vec3(-1, 0, 0)));
    // Free flight has a centre of its own, here 4 to the right of the path and 2 above it.
    EXPECT_THAT(track->GetFreeFlyPositionAndRotation(600)->Position, IsWithin(0.01f, glm::vec3(4, 2, 600)));
}

TEST_F(TrackLoop, WeldsKinksAwayAndMendsBothMeshesToTheNewLength) {
    // Its tangents point backwards, so that welding changes its length by more than a piece of road.
    WriteContent("track/chunks/Kinked.xml", R"(
        <Object template="track/Chunk"><ChunkController ChunkHashID="Kinked"><Spline>
          <Handle LeftTangentPoint="100 0 100"/>
          <Handle position="200 0 200" rotation="0 -60 0" RightTangentPoint="-100 0 -50"/>
        </Spline></ChunkController></Object>)");
    const auto track = BuildTrack("Kinked");
    ChunkInstance& chunk = *track->GetChunkInstances()[0];
    // For the first chunk its end on the track is also its length after welding. The chunk is
    // followed by a copy of itself, so this is a seam between two kinked ends.
    const float seam = chunk.ChunkTotalLength();
    // The pool's blueprint keeps the shape from before the weld, to compare with.
    const auto blueprint = Pool().GetChunkInstanceByHashID(ChunkID::Parse("Kinked"));
    ASSERT_GT(seam - blueprint->Controller().GetChunkLocalSplineLength().TotalLength, 17);
    EXPECT_LT(Engine::Angle(track->GetCurrentPositionAndRotation(seam - 1)->Rotation,
                            track->GetCurrentPositionAndRotation(seam + 1)->Rotation),
              3);

    const Engine::MeshData& tunnel = chunk.Geometry().TobleroneMesh().Data();
    // The tunnel keeps positions in its texture channels, x and y in the first and z in the
    // second. The last one must sit on the end handle at (200, 0, 200).
    EXPECT_THAT(glm::vec3(tunnel.uvs[0].back(), tunnel.uvs[1].back().x),
                IsWithin(0.01f, glm::vec3(200, 0, 200)));
    const Engine::MeshData& road = chunk.Geometry().RoadMesh().Data();
    // A corner of the road's end, 7 across and 3.5 down from the path. It is only among the
    // vertices if the road reaches the new length.
    const glm::vec3 roadEnd = chunk.Controller().GetChunkEndPoint().OffsetPosition({7, -3.5f});
    EXPECT_THAT(road.positions, testing::Contains(IsWithin(0.01f, roadEnd)));
    EXPECT_NE(road.positions, blueprint->Geometry().RoadMesh().Data().positions);
}

TEST_F(TrackLoop, ReusesItsChunksInLaterSongsAndScenes) {
    Pool();
    WriteContent("scenes/Level.xml", "<Scene/>");
    std::vector<int> objectCounts;
    for (int song = 0; song < 3; ++song) {
        Engine::Scenes::Load("Level", Engine::LoadMode::Replace);
        const auto track = BuildTrack("500, 500");
        // The same chunk twice in one level needs two instances, since each has its own place on
        // the track.
        EXPECT_NE(track->GetChunkInstances()[0], track->GetChunkInstances()[1]);
        EXPECT_THAT(track->GetCurrentPositionAndRotation(700)->Position,
                    IsWithin(0.01f, glm::vec3(0, 0, 700)));
        track->Dispose();
        Step();
        // Counted after the track is disposed and a frame has passed. An equal count after each
        // song means that no song leaves objects behind.
        objectCounts.push_back(Engine::LiveObjectCount());
    }
    EXPECT_THAT(objectCounts, testing::Each(objectCounts[0]));

    const auto abandoned = BuildTrack("500, 500");
    Engine::Scenes::Load("Level", Engine::LoadMode::Replace);
    // Here the scene goes before the track does. Dispose has to cope with that, and the pool must
    // still be able to supply the next track.
    abandoned->Dispose();
    EXPECT_TRUE(BuildTrack("500, 500")->GetStartPositionAndRotation());
}

TEST_F(TrackLoop, NamesWhatIsWrongWithALevelOrAChunk) {
    WriteStraightChunk("Twin", 400);
    // Twin2 only repeats Twin, so both carry the same id.
    WriteContent("track/chunks/Twin2.xml", R"(<Object template="track/chunks/Twin"/>)");
    EXPECT_THAT([&] { BuildTrack("500, Nowhere"); },
                ThrowsMessage<std::exception>("Chunk id is not found!, fix it!"));
    EXPECT_THROW(BuildTrack(""), std::out_of_range);
    // Two tracks were asked for, but the duplicate is reported once.
    EXPECT_THAT(TakeLog(Level::Error), ElementsAre(HasSubstr("Duplicate chunk found")));
    EXPECT_THAT(
        [&] {
            LoadObjects(
                R"(<Object template="track/Chunk"><ChunkController><FlyAreas><Area/></FlyAreas></ChunkController></Object>)");
        },
        ThrowsMessage<std::exception>(HasSubstr("a fly area for each")));
}

using GameChunks = Testing::TrackTest;

TEST_F(GameChunks, JoinAnyOtherAndBendGently) {
    // At steps of 5 units this allows a turn of less than 3 degrees from one sample to the next.
    constexpr float sharpestDegreesPerUnit = 0.6f;
    for (const std::string& path : Engine::Assets::Expand("track/chunks/*")) {
        SCOPED_TRACE(path);
        ChunkController& chunk = *Engine::Assets::Load<ChunkController>(path);
        const ImprovedSplineLengthData table = chunk.GetChunkLocalSplineLength();
        EXPECT_THAT(table.TotalLength, testing::AllOf(testing::Ge(400), testing::Le(1500)));
        // Starting at the origin and ending upright lets a chunk be attached to the end of any
        // other; it may turn left or right on the way, but must not end in a roll.
        EXPECT_EQ(chunk.GetChunkStartPoint().Position, glm::vec3(0));
        EXPECT_THAT(chunk.GetChunkEndPoint().Rotation * Engine::Axis::up, Testing::IsNear(Engine::Axis::up));
        EXPECT_EQ(chunk.FlyAreas.front().SplineHandleOffset, chunk.FlyAreas.back().SplineHandleOffset);

        const auto rotationAt = [&](float distance) {
            return SplineHelpers::GetSplinePositionAndRotationData(distance, table, chunk.Spline)->Rotation;
        };
        constexpr float step = 5;
        for (float distance = step; distance < table.TotalLength; distance += step)
            ASSERT_LT(Engine::Angle(rotationAt(distance - step), rotationAt(distance)) / step,
                      sharpestDegreesPerUnit)
                << distance;
    }
}

} // namespace
} // namespace Vornhalt::Level
