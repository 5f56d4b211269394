/*
 * Plays short charts and checks what becomes of their notes: when they count as missed, which one
 * gets the level-up mark, how star sets fail or pay, and where notes lie in the world. Start sets
 * up the song, PlayUntil moves its clock on, and Live or NoteAt then fetch a note that is placed
 * at that moment. Expected positions are written in straight track coordinates and go through
 * OnTrack, which bends them along the track as it lies now.
 */
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "flow/session/GlobalSettings.h"
#include "gameplay/scoring/BattleHandler.h"
#include "services/settings/LocalSettings.h"
#include "support/PickupTest.h"
#include "world/track/LevelManager.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/walker/Walker.h"

#include <gmock/gmock.h>

namespace Vornhalt {
namespace {

using enum EntityType;

class PlacementTest : public Testing::PickupTest {
public:
    // Passed events count hits as well as misses, so the difference is the misses alone.
    int Misses() const { return Score().TotalPassedEvents - Score().TotalGoodEvents; }
    static bool IsStar(Ref<Pickup> note) { return note->Transform().Find("Star")->Owner().IsActive(); }

    // Roll turns the point about the track, in degrees. The point has to lie on the laid track, as
    // there is no value to take otherwise.
    glm::vec3 OnTrack(glm::vec3 point, float roll = 0) const {
        return Level::LevelPositionHelpers::GetCurrentRotatedPositionAndRotation(
                   *player->walker->levelManager, point, roll)
            .value()
            .Position;
    }
};

TEST_F(PlacementTest, AnUntouchedNoteIsMissedOnceItsWindowHasClosedAlsoWithALongVideoLatency) {
    Start({.notes = ListNote(1) + ListNote(4)});
    // The last figure is the number of misses before this note's own. With the audio profile on,
    // the window closes half a second later, so the note at 4 is still open at 4 + OkWindow.
    for (const auto& [time, latency, before] : {std::tuple{1, 0., 0}, {4, 0.5, 1}}) {
        LocalSettings::Instance().audioProfile = latency > 0;
        const double closes = time + latency + player->Timing().OkWindow;
        // Two frames short of the end, which leaves room for the clock moving in whole frames.
        PlayUntil(closes - 2 * frameSeconds);
        EXPECT_EQ(Misses(), before);
        PlayUntil(closes);
        EXPECT_EQ(Misses(), before + 1);
    }
    PlayUntil(6);
    // Playing on must not count a missed note a second time.
    EXPECT_EQ(Misses(), 2);
    EXPECT_TRUE(Live(FieldMiddle).empty());
}

TEST_F(PlacementTest, ALateStartMissesNothingBeforeItAndMarksALevelUpByTheSongsClock) {
    Start({.notes = ListNote(9.5) + ListNote(11.5) + ListNote(11.75) + ListNote(12.25) + ListNote(13.5),
           .startsAt = 9.9});
    PlayUntil(9.95);
    const auto marked = [this] {
        std::vector<double> times;
        for (const Ref<Pickup>& pickup : Placement().GetActivePickups())
            if (pickup->isLevelUp)
                times.push_back(pickup->pos.time);
        return times;
    };
    // The mark goes to the first note after the last beat plus four beats. At 9.95, with half a
    // second to a beat, that is 9.5 + 2 = 11.5, so the note at exactly 11.5 is passed over for
    // 11.75. At 10.1 it is 10 + 2 = 12, which gives 12.25.
    Placement().MakeLevelUpPickup(0);
    EXPECT_THAT(marked(), testing::ElementsAre(11.75));
    Placement().MakePickupsOptional();
    PlayUntil(10.1);
    Placement().MakeLevelUpPickup(0);
    EXPECT_THAT(marked(), testing::ElementsAre(12.25));

    Placement().MakePickupsOptional();
    // With longer beats the mark moves out beyond 12.25, and no note placed so far fits. The
    // request stays open: by 11 the note at 13.5 has it, without another call.
    clock->SecondsPerBeat = 1;
    Placement().MakeLevelUpPickup(0);
    EXPECT_THAT(marked(), testing::IsEmpty());
    PlayUntil(11);
    EXPECT_THAT(marked(), testing::ElementsAre(13.5));
    // The note at 9.5 lies before the start at 9.9 and must not count as missed.
    EXPECT_EQ(Misses(), 0);
}

TEST_F(PlacementTest, AFailedStarSetStripsItsOwnNotesButNotOneThatReusesTheirObject) {
    // The second set needs more than the pool has in store, so one of its notes is the very first over again.
    Start({"Bounce", StarNote(1, PickupDown, 1) + StarNote(6, PickupLeft, 1) +
                         StarNote(7, PickupLeft, 1, true) + Repeated(StarNote(7.5, PickupDown, 2), 12)});
    PlayUntil(1);
    const Ref<Pickup> first = Live(PickupDown).at(0);
    player->steering->CollectPickup(*first, true, 0);
    PlayUntil(5);
    // The reference still points to the object collected at 1, which now serves a note of the
    // second set. The rest of the test proves nothing unless this holds, hence the assertion.
    ASSERT_EQ(first->StarPickupData().SetID, 2);
    // Of the two left notes the second is the one at 7, the last of the first set.
    const Ref<Pickup> last = Live(PickupLeft).at(1);
    EXPECT_TRUE(IsStar(last));
    // By now the note at 6 has been missed and its set has failed. The star goes from the note at
    // 7, but stays on the object that once belonged to this set and has since moved to the next.
    PlayUntil(6.3);
    EXPECT_FALSE(IsStar(last));
    EXPECT_TRUE(IsStar(first));
}

TEST_F(PlacementTest, AStarSetThatEndsInAJumpPaysOnce) {
    Start({"Bounce", StarNote(2, PickupJump, 1, true)});
    PlayUntil(1.9);
    const Ref<Pickup> jump = Live(PickupJump).at(0);
    EXPECT_FALSE(jump->isPickedUp);
    // No input is sent: the jump is taken by itself as the ship reaches it.
    PlayUntil(2.06);
    EXPECT_TRUE(jump->isPickedUp);
    PlayUntil(3);
    // One set is worth a quarter of the meter, so paying twice would show as 0.5.
    EXPECT_FLOAT_EQ(player->battleHandler->Boost(), 0.25f);
}

TEST_F(PlacementTest, AHoldLiesAheadOnItsFaceWithATailThatFollowsTheTrack) {
    Start({.notes = R"(<Note time="4" length="2" lane="1" subLane="Lane2"/>)"});
    PlayUntil(3.5);
    const Ref<Pickup> head = Live(PickupStrumHold).at(0);
    const Walker& walker = *player->walker;
    // Notes lie 25 units ahead for each second left, counted from the ship's place plus the pickup
    // offset. Lane 1 is the face at 120 degrees.
    const float z = walker.PosInSplineZ() + walker.pickupDistanceOffset + 25 * (4 - clock->PlaybackTime());
    EXPECT_LT(distance(head->Transform().Position(), OnTrack({3.5, -3, z}, 120)), 0.01f);

    const auto line = head->Transform().Find("Spline Mesh");
    const Engine::MeshData& ribbon = line->Owner().GetComponent<Engine::MeshFilter>()->sharedMesh->Data();
    // 11 rows of two vertices make 22, and the 10 segments between them take two triangles each:
    // 10 x 6 = 60 indices.
    ASSERT_EQ(ribbon.VertexCount(), 22);
    ASSERT_EQ(ribbon.indices.size(), 60);
    // Each segment from the right and left of one row to those of the next.
    EXPECT_THAT(std::vector(ribbon.indices.begin(), ribbon.indices.begin() + 12),
                testing::ElementsAre(0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5));
    // Vertices 20 and 21 are the last row, and their middle is the tip. The hold lasts 2 seconds,
    // so it ends 2 x 25 = 50 units beyond the head.
    const glm::vec3 tip = line->TransformPoint((ribbon.positions[20] + ribbon.positions[21]) / 2.f);
    EXPECT_LT(distance(tip, OnTrack({3.5, -2.9, z + 50}, 120)), 0.01f);
}

TEST_F(PlacementTest, ANoteAskedToLieWhereItLiesFollowsItsTrackWhenTheTrackMovesOrIsRelaid) {
    Start({.notes = ListNote(4)});
    PlayUntil(3);
    Pickup& note = NoteAt(4);
    const double now = clock->PlaybackTime();
    // The time is the same in each call, so the note's distance never changes. Only the track
    // under it does, and a position kept from the call before would be wrong by the offset.
    const auto place = [&] {
        note.UpdatePosition(*player, 0, now, 25, 0);
        return note.Transform().Position();
    };
    const glm::vec3 before = place();
    Level::LevelManager& track = *player->walker->levelManager;
    constexpr glm::vec3 offset{0, 10, 0};
    for (const auto& chunk : track.GetChunkInstances())
        chunk->SceneObject()->Transform().Translate(offset, Engine::Space::World);
    EXPECT_LT(distance(place(), before + offset), 1e-3f);

    // Laying the track anew undoes the shift, so the note has to return to its first place.
    track.Reset();
    EXPECT_LT(distance(place(), before), 1e-3f);
}

TEST_F(PlacementTest, WhatLiesOffTheTrackWaitsOutOfSight) {
    Start({});
    PlayUntil(0.1);
    // One time lies behind the start and the other far beyond the laid track. Such a hold is put
    // at one fixed spot, so the position is compared exactly.
    for (const double time : {-5, 500}) {
        const Ref<Pickup> hold =
            Placement().Spawn({.time = time, .type = PickupStrumHold, .removalOffset = 9, .length = 1});
        Step(2);
        EXPECT_EQ(hold->Transform().Position(), PlacePickupsOnPath::OffGrid);
    }
}

} // namespace
} // namespace Vornhalt
