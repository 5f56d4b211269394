/*
 * Plays charts of several sections and checks what happens at their borders: gates appear, the
 * road opens or ends and the steering changes. Each test starts a chart, plays to a moment on its
 * clock and then reads the live pickups or the placement. Spawning limits, reuse from the pool and
 * replay are checked in the same way, since they too decide what is live at a given moment.
 */
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/spawning/ModeSelector.h"
#include "gameplay/spawning/TimedModes.h"
#include "support/PickupTest.h"
#include "world/walker/Walker.h"

#include <gmock/gmock.h>

namespace Vornhalt {
namespace {

using enum EntityType;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

class SectionsTest : public Testing::PickupTest {
public:
    std::vector<std::pair<GateType, double>> Gates() const {
        std::vector<std::pair<GateType, double>> gates;
        for (const EffectEntity& gate : Placement().Gates())
            gates.emplace_back(gate.id, gate.pos.time);
        return gates;
    }

    std::vector<std::pair<std::string, double>> Edges() const {
        std::vector<std::pair<std::string, double>> edges;
        // Edges of holes and ends of the road share the entity type Hole, so the name is what
        // tells them apart.
        for (const Ref<Pickup>& edge : Live(EntityType::Hole))
            edges.emplace_back(edge->Name(), edge->pos.time);
        return edges;
    }
};

TEST_F(SectionsTest, GatesMarkTheStartTheEndAndEachChangeFromWherePlayStarts) {
    // The sections are listed out of order and play starts at 15, inside the List from 10. The
    // List at 20 gets no gate because the kind does not change there, and the free flight zone
    // ends where the List at 50 begins.
    Start({.sections = "List 50, Bounce 0, List 10, List 20, Bounce 30, Freefly 40", .startsAt = 15});
    EXPECT_THAT(Gates(), ElementsAre(Pair(GateType::StartLevel, 15), Pair(GateType::ModeBounce, 30),
                                     Pair(GateType::ModeFreeFly, 40), Pair(GateType::ModeList, 50),
                                     Pair(GateType::EndLevel, 60)));
    EXPECT_THAT(Placement().FreeflyZones(), ElementsAre(Pair(40, 50)));

    PlayUntil(21.9);
    // A gate is listed from the start but gets its transform only as it comes near. The steering
    // changes shortly before the gate at 30, and the gate counts as activated only once that time
    // has passed.
    EXPECT_FALSE(Placement().Gates().front().transform);
    PlayUntil(29.85);
    EXPECT_TRUE(Placement().Gates().front().transform);
    EXPECT_EQ(player->steering->modeType, ModeType::List);
    PlayUntil(29.92);
    EXPECT_EQ(player->steering->modeType, ModeType::Bounce);
    EXPECT_FALSE(Placement().Gates().front().hasBeenActivated);
    PlayUntil(30.02);
    EXPECT_TRUE(Placement().Gates().front().hasBeenActivated);
}

TEST_F(SectionsTest, TheRoadOpensBehindAJumpAndEndsWithItsSection) {
    Start(
        {"List, Bounce 4, List 8", Note(2, PickupJump) + StarNote(4.75, PickupJump, 0) + ListNote(9, 1, 2)});
    PlayUntil(3);
    ASSERT_THAT(Live(PickupJump), SizeIs(1));
    PlayUntil(4);
    // The hole behind the jump at 4.75 closes 0.4 seconds later, at 5.15. The beat at 5 would lie
    // in the gap, so it has no line.
    EXPECT_THAT(Edges(), ElementsAre(Pair("HoleEnd", DoubleNear(5.15, 1e-6)), Pair("RoadEnd", 8)));
    for (const Ref<Pickup>& line : Live(Beatline))
        EXPECT_NE(line->pos.time, 5);

    // At 25 units a second, from a jump at 4.75.
    const float jumpZ = Live(PickupJump)[0]->posInSpline.z;
    const auto near = [jumpZ](float ahead) { return testing::FloatNear(jumpZ + ahead, 0.01f); };
    // The hole opens 0.2 seconds after the jump and closes after 0.4, which is 5 and 10 units. The
    // road ends at 8, so 3.25 seconds or 81.25 units ahead.
    EXPECT_THAT(std::span(Placement().holesArray).first(3), ElementsAre(near(5), near(10), near(81.25f)));
    EXPECT_EQ(Placement().holesArray[4], 0);

    EXPECT_EQ(player->walker->rotationLane, 0);
    PlayUntil(5.1);
    EXPECT_EQ(player->walker->rotationLane, 2);
}

TEST_F(SectionsTest, ARoadInSpaceHasBothEdgesOfAHole) {
    Start({"Bounce, Freefly 4", Note(2, PickupJump)});
    // The flag is changed after the chart has started, so the track is laid again by Replay before
    // the edges are read.
    Placement().roadNormal = false;
    Replay();
    PlayUntil(2);
    EXPECT_THAT(Edges(), ElementsAre(Pair("RoadEndSpace", 4), Pair("HoleStartSpace", DoubleNear(2.2, 1e-6)),
                                     Pair("HoleEndSpace", DoubleNear(2.4, 1e-6))));
    for (const Ref<Pickup>& line : Live(Beatline))
        EXPECT_LT(line->pos.time, 4);
}

TEST_F(SectionsTest, AnEdgeOfTheRoadTakenAgainFromThePoolStartsAfresh) {
    std::string jumps;
    // Ten jumps, two seconds apart, keep edges coming and going long enough for objects to return
    // from the pool.
    for (int second = 2; second <= 20; second += 2)
        jumps += Note(second, PickupJump);
    Start({"Bounce, List 22", jumps});
    PlayUntil(3);
    ASSERT_THAT(Live(Hole), Not(IsEmpty()));
    // As a miss leaves them.
    std::vector<double> markedTimes;
    for (const Ref<Pickup>& edge : Live(Hole)) {
        // The mark stays on the object, so an edge that is reused without a reset would come back
        // optional.
        edge->MakeOptional();
        markedTimes.push_back(edge->pos.time);
    }

    PlayUntil(19);
    std::vector<Ref<Pickup>> spawnedSince = Live(Hole);
    // Edges are told apart by their time, since the object of a marked one may by now serve as
    // another edge.
    std::erase_if(spawnedSince, [&](const Ref<Pickup>& edge) {
        return std::ranges::find(markedTimes, edge->pos.time) != markedTimes.end();
    });
    ASSERT_THAT(spawnedSince, Not(IsEmpty()));
    for (const Ref<Pickup>& edge : spawnedSince)
        EXPECT_FALSE(edge->isOptional) << edge->Name() << " at " << edge->pos.time;
}

TEST_F(SectionsTest, ADenseStretchIsSpawnedOverSeveralUpdates) {
    Start({"Freefly", Repeated(Note(3.1, PickupAir), 100)});
    RunUntil([this] { return !Live(PickupAir).empty(); });
    // One update spawns at most 39 of these pickups: 39, then 78, then the remaining 22. The
    // fourth step shows that nothing is added after the hundredth.
    for (const int count : {39, 78, 100, 100}) {
        EXPECT_THAT(Live(PickupAir), SizeIs(count));
        Step();
    }
}

TEST_F(SectionsTest, ASectionWithoutASpawnModeIsPassedOverAndAChartWithoutSectionsRefused) {
    Start({"List, FollowLine 2, Bounce 6", ListNote(3) + BounceNote(7, 2)});
    const auto empty = Engine::CreateAsset<ModesInTimeContainer>();
    EXPECT_THROW(player->timedModes->SetModes(nullptr, *empty, player->modeSelector, clock, true),
                 std::invalid_argument);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning), testing::Contains("Spawn is null in mode! FollowLine"));
    PlayUntil(6.5);
    // The List note at 3 falls in the FollowLine section, which has no spawn mode. It is not
    // spawned, so it must not count as passed either, while the Bounce note at 7 appears as usual.
    EXPECT_EQ(Score().TotalPassedEvents, 0);
    EXPECT_THAT(Live(FieldRight), SizeIs(1));
    EXPECT_EQ(player->steering->modeType, ModeType::Bounce);
}

TEST_F(SectionsTest, AReplayStartsFromAnEmptyTrackAndMeetsTheSameNotes) {
    Start({"List, Freefly 4", ListNote(1) + ListNote(2) + Note(4, PickupAir) + Note(5, PickupAir)});
    for (int run = 0; run < 2; ++run) {
        PlayUntil(4.5);
        // By 4.5 the notes at 1, 2 and 4 are over and the one at 5 is not. The second run gives 3
        // again only if the score and the track both start afresh.
        EXPECT_EQ(Score().TotalPassedEvents, 3);
        clock->StopMusic(0);
        player->Reset(false);
        Step(3);
        EXPECT_THAT(Placement().GetActivePickups(), IsEmpty());
        EXPECT_THAT(Gates(), IsEmpty());
        Replay();
    }
}

} // namespace
} // namespace Vornhalt
