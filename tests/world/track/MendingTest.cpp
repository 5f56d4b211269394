/*
 * Checks how a place along a chunk becomes a segment index, and how copying a road transition
 * hands over from the original to the copy. The index cases run on a history built by hand,
 * without a track. The copy case builds a whole track and works on its first chunk.
 */
#include "support/TrackTest.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/track/meshes/ChunkRoadTransition.h"
#include "world/track/meshes/ChunkSplineMesh.h"
#include "world/track/meshes/MendUtils.h"

namespace Vornhalt::Level {
namespace {

ChunkBlueprintMeta History(std::initializer_list<float> lengths) {
    ChunkBlueprintMeta history;
    for (const float length : lengths)
        history.AddSegment(1).length = length;
    return history;
}

TEST(Mending, FindsTheFirstSegmentBeyondADistance) {
    const ChunkBlueprintMeta history = History({0, 16, 32, 48});
    // The index equals the number of lengths at or below the distance: 15.9 passes only 0 and
    // gives 1, while 16 gives 2. From 48 on it is 4, the segment count, so a caller has to check
    // it before indexing.
    const struct {
        float distance;
        int index;
    } cases[] = {{-1, 0}, {0, 1}, {15.9f, 1}, {16, 2}, {47.9f, 3}, {48, 4}, {500, 4}};
    for (const auto& [distance, index] : cases)
        EXPECT_EQ(MendUtils::GetSegmentIndex(history, distance), index) << distance;
    EXPECT_EQ(MendUtils::GetSegmentIndex({}, 3), 0);
}

TEST(Mending, GuessesASegmentOnTheEarlySideFromAShareOfTheChunk) {
    const ChunkBlueprintMeta history = History({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Here the full share stays on 9, the last valid index, instead of running one past the end.
    const struct {
        float share;
        int index;
    } cases[] = {{0.05f, 0}, {0.5f, 4}, {1, 9}};
    for (const auto& [share, index] : cases)
        EXPECT_EQ(MendUtils::GetSegmentIndexFast(history, share), index) << share;
}

class RoadCopy : public Testing::TrackTest {};

TEST_F(RoadCopy, TakesItsRoadAlongAndSwitchesTheOriginalsOff) {
    const std::shared_ptr<LevelManager> track = BuildTrack();
    const Ref<ChunkRoadTransition> original =
        track->GetChunkInstances()[0]->SceneObject()->GetComponentInChildren<ChunkRoadTransition>(
            Engine::Inactive::Include);
    // Looked up before the copy exists, so this can only be the original's road.
    const Ref<ChunkSplineMesh> road =
        original->Owner().Transform().Parent()->Owner().GetComponentInChildren<ChunkSplineMesh>(
            Engine::Inactive::Include);
    const Ref<ChunkRoadTransition> copy = original->Copy();
    Step();

    EXPECT_NE(&copy->Owner(), &original->Owner());
    EXPECT_EQ(copy->Owner().Transform().Parent(), original->Owner().Transform().Parent());
    EXPECT_TRUE(copy->Owner().IsActive());
    EXPECT_FALSE(original->Owner().IsActive());
    EXPECT_FALSE(road->Owner().IsActive());
    // Inactive objects are left out here, so the original road, now switched off, does not count.
    const auto roads = copy->Owner().Transform().Parent()->Owner().GetComponentsInChildren<ChunkSplineMesh>();
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_NE(roads[0], road);
    EXPECT_EQ(roads[0]->Transform().Parent(), road->Transform().Parent());
}

} // namespace
} // namespace Vornhalt::Level
