/*
 * Sends key events or sets the ship's target directly, lets the song run on, and checks where the
 * ship is and what was counted. Each test begins with Start, which takes the sections and notes,
 * and then moves the clock forward, so its checks follow the order of song times. Flight is also
 * run at several frame rates and compared with sixty frames per second.
 */
#include "engine/physics/Collider.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Boost.h"
#include "gameplay/player/Jump.h"
#include "gameplay/player/PickupProbe.h"
#include "support/InputEvents.h"
#include "support/PlayerTest.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

using Engine::Key;
using Testing::Press;
using Testing::Release;

class ShipMovement : public Testing::PlayerTest {
public:
    void HoldKey(Key key, double seconds) {
        Play(*this, Press(key));
        RunFor(seconds);
        Play(*this, Release(key));
    }

    glm::vec2 Ship() const { return Steering().ship->LocalPosition(); }

    // The height is sampled inside the stop condition, as RunUntil asks it. The search starts from
    // 0, so a ship below that gives 0.
    float HighestUpTo(double songTime) {
        float highest = 0;
        RunUntil([&] {
            highest = std::max(highest, Ship().y);
            return clock->PlaybackTime() >= songTime;
        });
        return highest;
    }
};

TEST_F(ShipMovement, ChangesOneLaneForEachPushAroundTheRing) {
    Start({});
    // Each push goes on from the lane that the one before left: right gives 1, 2, 0 and left gives
    // 2, 1, 0. Moving or removing a case changes what the later ones should expect.
    const std::pair<Key, int> pushes[] = {{Key::RightArrow, 1}, {Key::RightArrow, 2}, {Key::RightArrow, 0},
                                          {Key::LeftArrow, 2},  {Key::LeftArrow, 1},  {Key::LeftArrow, 0},
                                          {Key::LeftArrow, 2},  {Key::RightArrow, 0}, {Key::RightArrow, 1}};
    for (const auto& [key, lane] : pushes) {
        HoldKey(key, 0.25);
        EXPECT_EQ(player->walker->rotationLane, lane);
    }
}

TEST_F(ShipMovement, JumpsFromTheMiddleOfTheRoadWithoutScoring) {
    Start({"Bounce", Note(3, EntityType::PickupJump)});
    HoldKey(Key::RightArrow, 0.3);
    RunUpTo(2.8);
    EXPECT_EQ(Ship(), glm::vec2(0));

    // Set before the pickup at 3 starts the jump. With a duration of 1 the ship is still in the
    // air at 3.8 and down by 4.6.
    Steering().jump->jumpDuration = 1;
    EXPECT_NEAR(HighestUpTo(3.8), 3, 0.2);
    EXPECT_TRUE(Steering().jump->isJumping);
    RunUpTo(4.6);
    EXPECT_FALSE(Steering().jump->isJumping);
    EXPECT_EQ(Ship(), glm::vec2(0));
    EXPECT_EQ(Score().ScorePoints, 0);
}

TEST_F(ShipMovement, JumpsHigherWhenABoostStartsWithItAlsoLateInTheSong) {
    Start({.sections = "Bounce", .startsAt = 20});
    RunUpTo(21);
    Steering().jump->jumpDuration = 1;
    Steering().boost->ActivateBoost(Steering());
    // Jump and boost start at the same song time, which lifts the peak from 3 to 4.5. The second
    // jump has no new boost beside it and peaks at 3 again.
    Steering().OnPickedUpJump(clock->PlaybackTime());
    EXPECT_NEAR(HighestUpTo(23), 4.5, 0.05);
    EXPECT_EQ(player->walker->speedBoost, 10);

    Steering().OnPickedUpJump(clock->PlaybackTime());
    EXPECT_NEAR(HighestUpTo(25), 3, 0.05);
}

TEST_F(ShipMovement, FliesInsideTheCorridorWhichClosesAtTheEnd) {
    Start({"Freefly, List 8"});
    Play(*this, Press(Key::RightArrow));
    RunUpTo(4);
    const auto area = Level::LevelPositionHelpers::GetLevelFlyArea(*player->walker->levelManager,
                                                                   player->walker->PosInSplineZ() + 10);
    EXPECT_NEAR(glm::distance(Ship(), area.OriginOffset), area.AreaRadius, 1.5);
    // Pressed against the wall, it still faces the way that it flies.
    EXPECT_GT((Steering().ship->LocalRotation() * Engine::Axis::forward).z, 0.9f);

    RunUpTo(7.88);
    // A twentieth of the corridor is left.
    EXPECT_LT(glm::length(Ship()), 2);
}

class FrameRates : public ShipMovement, public testing::WithParamInterface<double> {
public:
    float FlownIn(double seconds, double framesPerSecond) {
        Start({"Freefly"});
        RunUpTo(2);
        Play(*this, Press(Key::RightArrow));
        // The time becomes whole frames: 0.4 seconds are 6 at 15 frames per second, and 57.6,
        // rounded to 58, at 144. The caller's tolerance has to cover that rounding.
        Step(static_cast<int>(std::round(seconds * framesPerSecond)), 1 / framesPerSecond);
        Play(*this, Release(Key::RightArrow));
        return Ship().x;
    }
};

TEST_P(FrameRates, FlyTheShipAsFarAsSixtyDo) {
    const float atSixty = FlownIn(0.4, 60);
    // Without this, a ship that did not move at all would pass, as 0 equals 0.
    ASSERT_GT(atSixty, 1);
    EXPECT_NEAR(FlownIn(0.4, GetParam()), atSixty, 0.05 * atSixty);
}

INSTANTIATE_TEST_SUITE_P(Slow, FrameRates, testing::Values(15., 50.));
INSTANTIATE_TEST_SUITE_P(Fast, FrameRates, testing::Values(90., 144.));

TEST_F(ShipMovement, GlidesToTheMiddleWhenTheSteeringChanges) {
    Start({"List, Bounce 2"});
    Steering().shipTargetLocalPosition = {4, 2};
    ASSERT_TRUE(RunUntil([&] { return Steering().steerMode == SteerMode::Coast; }));
    EXPECT_NEAR(Ship().x, 4, 0.01);
    // Half of the way from 4 to the middle is done after 0.65 seconds, and all of it by 1.35.
    RunFor(0.65);
    EXPECT_NEAR(Ship().x, 2, 0.1);
    EXPECT_EQ(Ship().y, 0);
    RunFor(0.7);
    EXPECT_EQ(Ship(), glm::vec2(0));
}

TEST_F(ShipMovement, CatchesANoteInFlightOnlyFromNearby) {
    Start({"Freefly", Note(2, EntityType::PickupDown) + Note(3, EntityType::PickupDown)});
    for (const auto& [time, distance] : {std::pair(2., 5.f), std::pair(3., 7.5f)}) {
        RunUpTo(time - 0.2);
        // A catch and a miss both set isScored, so the loop ends either way. The target is set
        // again before each step to keep the same distance from the note: 5 is caught, 7.5 is not.
        while (!NoteAt(time).isScored) {
            Steering().shipTargetLocalPosition =
                Steering().FlightTarget(NoteAt(time)) + glm::vec2(distance, 0);
            Step();
        }
    }
    EXPECT_EQ(Score().TotalPassedEvents, 2);
    EXPECT_EQ(Score().perfectCount, 1);
}

TEST_F(ShipMovement, CrashesOnlyInFlightAndOnceInTwoSeconds) {
    Start({"List, Freefly 2"});
    const auto rock = LoadObjects(R"(<Object tag="WorldCollider"><SphereCollider radius="8"/></Object>)");
    // The counts are running totals. After the crash at 3, touching the rock one second later adds
    // nothing, but at 5.5 it counts again.
    const std::pair<double, int> crashesBy[] = {{1, 0}, {3, 1}, {4, 1}, {5.5, 2}};
    for (const auto& [time, crashes] : crashesBy) {
        RunUpTo(time);
        rock->Transform().SetPosition(player->pickupProbe->Transform().Position());
        Step(3);
        EXPECT_EQ(Score().TotalPassedEvents, crashes) << time;
    }
}

TEST_F(ShipMovement, IsSteeredTheShortWayRoundByTheAutopilot) {
    Start({.notes = R"(<Note time="2" type="Pickup" color="1" lane="2"/>)"});
    player->autoPilot->isEnabled = true;
    ASSERT_TRUE(RunUntil([&] { return player->walker->rotationLane != 0; }));
    // On the ring, lane 2 is one step left of lane 0. Going right would have made lane 1 the first
    // change.
    EXPECT_EQ(player->walker->rotationLane, 2);

    RunUpTo(2);
    EXPECT_TRUE(player->autoPilot->GetIsPressing(EntityType::PickupRight));
    Steering().CollectPickup(NoteAt(2), true, 0.1);
    EXPECT_EQ(Score().perfectCount, 1);
}

} // namespace
} // namespace Vornhalt
