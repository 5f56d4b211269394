/*
 * Plays charts with simulated fingers and checks how the touch controller turns them into note
 * taps, swipes, lane changes and flight steering. Most tests start a chart, run the song to a
 * moment near a note, move fingers and then read the note or the score. Others pause or replay the
 * song while a finger is down, since no gesture may carry over. The last two check the screen
 * zones and the ring buffer of touch records without a song.
 */
#include "input/touch/TouchController.h"

#include "engine/host/Application.h"
#include "engine/host/HostEvent.h"
#include "flow/session/GlobalSettings.h"
#include "input/touch/TouchBuffer.h"
#include "support/InputEvents.h"
#include "support/PlayerTest.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

class Fingers : public Testing::PlayerTest {
public:
    TouchController& Controller() const { return *player->touchController; }

    // The mark is looked up after the run, since the lanes follow the part of the song: three for
    // the list notes, four for the bounce notes.
    void TapAt(double songTime, int lane) {
        RunUpTo(songTime);
        FingerDown(Mark(lane));
        FingerUp();
    }
};

class TouchLanes : public Fingers, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(TouchLanes, LieUnderTheThumbsAndTakeOnlyTheirOwnNotes) {
    host.screen.size = GetParam();
    const glm::vec2 screen = GetParam();
    // In each part the notes are a second apart and climb one lane at a time, so the first time
    // plus the lane gives the note's time.
    Start({"List, Bounce 5", ListNote(2, 0) + ListNote(3, 1) + ListNote(4, 2) + BounceNote(7, 0) +
                                 BounceNote(8, 1) + BounceNote(9, 2) + BounceNote(10, 3)});

    for (const auto& [firstTime, laneCount] : {std::pair(2, 3), std::pair(7, 4)}) {
        for (int lane = 0; lane < laneCount; ++lane) {
            SCOPED_TRACE(testing::Message() << "lane " << lane << " of " << laneCount);
            const double time = firstTime + lane;
            // Taps the lanes on either side, wrapping at the ends: for lane 0 of 4 these are 1 and
            // 3. Both taps are close enough in time to score, so only the lane can rule them out.
            TapAt(time - 0.1, (lane + 1) % laneCount);
            TapAt(time - 0.05, (lane + laneCount - 1) % laneCount);
            EXPECT_FALSE(NoteAt(time).isPickedUp);
            // A thumb comes down below the mark rather than on it.
            FingerDown({Mark(lane).x, 0.1f * screen.y});
            FingerUp();
            EXPECT_TRUE(NoteAt(time).isPickedUp);

            const glm::vec2 place = Mark(lane) / screen;
            // In shares of the screen, the marks must lie between 0.04 and 0.96 across and between
            // 0.16 and 0.40 up, so the thumb at 0.1 is below each of them.
            EXPECT_THAT(place.x, testing::FloatNear(0.5f, 0.46f));
            EXPECT_THAT(place.y, testing::FloatNear(0.28f, 0.12f));
        }
        // On a screen 720 wide this asks for more than 100.8 pixels between neighbouring lanes.
        EXPECT_GT(Mark(1).x - Mark(0).x, 0.14f * screen.x);
    }
    // Three list notes and four bounce notes; the taps on the wrong lanes have added nothing.
    EXPECT_EQ(Score().TotalGoodEvents, 7);
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchLanes,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1600, 720), glm::ivec2(720, 1280),
                                         glm::ivec2(720, 1600)));

TEST_F(Fingers, HitSpoilOrMissANoteByTheirTiming) {
    const struct {
        // The offset is from the note's time. At -0.3 the tap is too early and leaves the note
        // alone, at -0.2 it takes the note without a hit, and 0.1 either way is a hit. The last
        // tap is on time, but the note's face is 1, so it is taken without a hit.
        double time, offset;
        int face;
        bool isTaken, isHit;
    } cases[] = {
        {2, -0.3, 0, false, false}, {3, -0.2, 0, true, false}, {4, -0.1, 0, true, true},
        {5, 0.1, 0, true, true},    {6, 0, 1, true, false},
    };
    Chart chart;
    for (const auto& each : cases)
        chart.notes += ListNote(each.time, 1, each.face);
    Start(chart);

    for (const auto& each : cases) {
        // The score runs on through the whole chart, so each case looks only at what its own tap
        // has added.
        const int hits = Score().TotalGoodEvents;
        TapAt(each.time + each.offset, 1);
        EXPECT_EQ(NoteAt(each.time).isScored, each.isTaken) << each.time;
        EXPECT_EQ(Score().TotalGoodEvents - hits, each.isHit) << each.time;
    }
}

TEST_F(Fingers, TakeOneNoteEach) {
    Start({.notes = ListNote(2) + ListNote(2.1)});
    // The tap is 0.05 from both notes and could hit either; it takes the earlier one and is then
    // used up.
    TapAt(2.05, 1);
    EXPECT_TRUE(NoteAt(2).isPickedUp);
    EXPECT_FALSE(NoteAt(2.1).isPickedUp);
}

TEST_F(Fingers, TapAlsoWhenLiftedInTheUpdateInWhichTheyCameDownAndTwoAtOnce) {
    using Finger = Engine::FingerEvent;
    Start({.notes = ListNote(2, 0) + ListNote(3, 0) + ListNote(3, 2)});
    RunUpTo(2);
    // Both events arrive in one update, so the finger is already gone when the controller looks.
    // The tap must come from the events, not from what is still held.
    Testing::Play(*this, Finger{0, Finger::Kind::Down, Mark(0)}, Finger{0, Finger::Kind::Up, Mark(0)});
    EXPECT_TRUE(NoteAt(2).isPickedUp);
    EXPECT_EQ(Score().TotalGoodEvents, 1);

    RunUpTo(3);
    Testing::Play(*this, Finger{0, Finger::Kind::Down, Mark(0)}, Finger{1, Finger::Kind::Down, Mark(2)});
    // One hit from the note at 2, and two from the fingers that came down together.
    EXPECT_EQ(Score().TotalGoodEvents, 3);
}

// Each player's controller sees every finger on the device.
TEST_F(Fingers, AreJudgedByEveryPlayerAgainstTheirOwnNotes) {
    Start({.notes = ListNote(2, 0) + ListNote(3, 2)}, 2);
    TapAt(2, 0);
    TapAt(3, 2);
    for (const Ref<Tovrask::Player>& each : players) {
        EXPECT_EQ(each->PlayerScore().TotalGoodEvents, 2);
        EXPECT_EQ(each->PlayerScore().TotalPassedEvents, 2);
    }
}

TEST_F(Fingers, TakeATurnWithASwipeInAnyDirection) {
    Start({.notes = Note(2, EntityType::PickupTurnLeft)});
    RunUpTo(1.95);
    FingerDown({600, 200});
    // The swipe has gone 69 pixels here and 70 in the next move, which is where it begins to
    // count. It runs upward although the note turns left, as the direction does not matter.
    FingerTo({600, 269});
    EXPECT_FALSE(NoteAt(2).isPickedUp);
    FingerTo({600, 270});
    EXPECT_EQ(Score().TotalGoodEvents, 1);
}

TEST_F(Fingers, ChangeLaneOnlyWhileTheNextNoteIsOnAnother) {
    Start({.notes = ListNote(2) + ListNote(4, 1, 2)});
    const auto swipeLeft = [&] {
        FingerDown({900, 200});
        FingerTo({700, 200});
        // Half a second passes before the lift. The second swipe thus ends near 2.5, well ahead of
        // the note at 4.
        RunFor(0.5);
        FingerUp();
    };
    swipeLeft();
    // The next note is still on the walker's own lane, so the swipe is ignored.
    EXPECT_EQ(player->walker->rotationLane, 0);

    TapAt(2, 1);
    EXPECT_EQ(Controller().CorrectPickupLane(), 2);
    swipeLeft();
    EXPECT_EQ(player->walker->rotationLane, 2);
    // The walker is now on the lane of the next note, and -1 means that no change is due.
    EXPECT_EQ(Controller().CorrectPickupLane(), -1);
}

TEST_F(Fingers, SteerInFlightByTheFirstFingersDrag) {
    Start({"Freefly"});
    FingerDown({500, 300});
    // A second finger dragged far up must not affect the steering, which follows the first.
    FingerDown({100, 100}, 1);
    FingerTo({100, 600}, 1);
    // A drag of 4 pixels is too small to count. 200 pixels are full deflection, so -100 gives -0.5
    // and 50 gives 0.25, while 400 is held at 1.
    const struct {
        glm::vec2 drag, direction;
    } cases[] = {{{4, 0}, {0, 0}}, {{400, 0}, {1, 0}}, {{-100, 50}, {-0.5f, 0.25f}}};
    for (const auto& [drag, direction] : cases) {
        FingerTo(glm::vec2(500, 300) + drag);
        EXPECT_EQ(Controller().PollDirectionGameplay(true), direction) << drag.x;
    }
    Tovrask::GlobalSettings::Live().SetControlsInverted(true);
    // Inverting turns only the vertical part: 0.25 becomes -0.25 for the same drag.
    EXPECT_EQ(Controller().PollDirectionGameplay(true), glm::vec2(-0.5f, -0.25f));
}

TEST_F(Fingers, EndWhenTheFingerWasLiftedDuringAPause) {
    Start({"Freefly"});
    FingerDown({500, 300});
    FingerTo({700, 300});
    GameTime::Instance().Pause();
    FingerUp();
    GameTime::Instance().Resume();
    // The lift came while the game was paused, so the controller needs an update after resuming to
    // drop the drag, which would otherwise still steer fully right.
    Step();
    EXPECT_EQ(Controller().PollDirectionGameplay(true), glm::vec2(0));
}

TEST_F(Fingers, StartAfreshInAReplay) {
    Start({"Freefly"});
    FingerDown({500, 300});
    FingerTo({700, 300});
    // Makes sure that there was a drag to lose; without it, the zero after the replay would prove
    // nothing.
    ASSERT_EQ(Controller().PollDirectionGameplay(true), glm::vec2(1, 0));
    Replay();
    // The finger never left the screen, but the drag from before the replay must not be measured
    // on.
    FingerTo({700, 300});
    EXPECT_EQ(Controller().PollDirectionGameplay(true), glm::vec2(0));
}

TEST_F(Fingers, AreNeitherTapsNorSwipesWhenPutDownDuringAPause) {
    // A tap would take the first note and a swipe the second, and both are within reach at 1.95,
    // so a passed count of 0 rules out either gesture.
    Start({.notes = ListNote(2) + Note(2.05, EntityType::PickupTurnLeft)});
    RunUpTo(1.95);
    GameTime::Instance().Pause();
    FingerDown(Mark(1));
    GameTime::Instance().Resume();
    Step(3);
    EXPECT_EQ(Score().TotalPassedEvents, 0);
}

using ScreenZones = Testing::EngineTest;

TEST_F(ScreenZones, OverlapByTwentyFivePixels) {
    using enum TouchController::ScreenLocation;
    // The numbers fit a width of 1280 with thirds of 426 whole pixels. The left third reaches 426
    // + 25 = 451, and the middle one runs from 426 - 25 = 401 to 852 + 25 = 877. The edge pixel
    // itself still belongs to the zone.
    const struct {
        TouchController::ScreenLocation zone;
        float inside, outside;
    } cases[] = {{leftThird, 451, 452},    {middleThird, 401, 400},    {middleThird, 877, 878},
                 {rightThird, 827, 826},   {halfScreenLeft, 665, 666}, {ThirdQuarter, 985, 986},
                 {FourthQuarter, 935, 934}};
    for (const auto& [zone, inside, outside] : cases) {
        EXPECT_TRUE(TouchController::LocationInScreenPosition({inside, 0}, zone)) << inside;
        EXPECT_FALSE(TouchController::LocationInScreenPosition({outside, 0}, zone)) << outside;
    }
}

TEST(TouchBuffer, HandsRecordsOnInOrderAroundTheRing) {
    TouchBuffer buffer;
    // Three times the buffer's length, so the records wrap around the ring and old places are used
    // again.
    for (int id = 0; id < 3 * TouchBuffer::MAX_LEN; id += 2) {
        buffer.GetAvailable().touchID = id;
        buffer.GetAvailable().touchID = id + 1;
        EXPECT_EQ(buffer.Peek()->touchID, id);
        EXPECT_EQ(buffer.Peek()->touchID, id + 1);
        // Peek moves on through the records with a position of its own. It has run out here, yet
        // Poll still hands out both from the start.
        EXPECT_EQ(buffer.Peek(), nullptr);
        EXPECT_EQ(buffer.Poll()->touchID, id);
        EXPECT_EQ(buffer.Poll()->touchID, id + 1);
        EXPECT_EQ(buffer.Poll(), nullptr);
    }
}

} // namespace
} // namespace Vornhalt
