/*
 * Plays notes by touch, by key or by handing them to the steering, and checks the points, the
 * judgement counts and the count of completed holds. A hold pays for its hit first and then bit by
 * bit while it is kept down, so most expected scores are written as the hit plus a number of
 * payments. The button tests also cover when keys count at all and which note a press goes to.
 */
#include "audio/AudioShortcut.h"
#include "flow/session/GlobalSettings.h"
#include "gameplay/scoring/BattleHandler.h"
#include "input/ButtonPlay.h"
#include "services/settings/LocalSettings.h"
#include "support/InputEvents.h"
#include "support/PlayerTest.h"

namespace Vornhalt {
namespace {

using Engine::Key;
using Testing::Press;
using Testing::Release;

using Judging = Testing::PlayerTest;

TEST_F(Judging, ScoresANoteAndItsStarSetOnce) {
    Start({.notes =
               R"(<Note time="2" type="Pickup" color="2"><starData SetID="1" IsLastInSet="true"/></Note>)"});
    RunUpTo(2);
    Steering().CollectPickup(NoteAt(2), true, 0);
    Steering().CollectPickup(NoteAt(2), true, 0);
    // Neither a second hit nor a miss after the hit changes anything, nor does the note going by
    // in the next second: one event, 12 points and a quarter of the meter.
    Steering().CollectPickup(NoteAt(2), false, 0);
    RunFor(1);
    EXPECT_EQ(Score().ScorePoints, 12);
    EXPECT_EQ(Score().TotalPassedEvents, 1);
    EXPECT_EQ(player->battleHandler->Boost(), 0.25f);
}

// A note is hit only within its ok window, as it is judged, so that every hit has its judgement; one played
// just at the window's edge is spoilt. The edge is an eighth of a second, so that the error can be exactly
// that.
TEST_F(Judging, ATapAtTheEdgeOfTheOkWindowSpoilsTheNote) {
    WriteContent("player/TimingSettings.xml", R"(<GlobalTimingSettings><TimingSettings>
        <Timing Difficulty="Easy"/><Timing Difficulty="Medium" OkWindow="0.125"/><Timing Difficulty="Hard"/>
        <Timing/></TimingSettings></GlobalTimingSettings>)");
    Start({.notes = ListNote(2)});
    RunUpTo(1.5);
    Pickup& note = NoteAt(2);
    // The note is moved to suit the clock, because the clock moves in frames and need not stop
    // exactly on a wanted time.
    note.pos.time = clock->PlaybackTime() - 0.125;
    ASSERT_EQ(Steering().TimingError(note), player->Timing().OkWindow);
    Steering().CollectPickup(note, Steering().WouldHit(note), Steering().TimingError(note));
    const PlayerScore& score = Score();
    EXPECT_EQ(std::tuple(score.TotalPassedEvents, score.TotalGoodEvents, score.ScorePoints),
              std::tuple(1, 0, 0));
    // If the edge were taken as a hit but judged as a miss, there would be one good event with no
    // judgement behind it.
    EXPECT_EQ(score.perfectCount + score.greatCount + score.goodCount + score.okCount, score.TotalGoodEvents);
}

class HeldNotes : public Testing::PlayerTest {
public:
    /// Two beats long, and worth 32 beyond the 12 of its hit.
    void BeginHold(const std::string& section = "List") {
        Start({section, Hold(2, 1)});
        RunUpTo(2);
        FingerDown(Mark(section == "List" ? 1 : 0));
    }

    static bool IsLoopSounding() { return Provider().IsInstancePlaying(AudioShortcut::SFX_STRUM_HOLD_LOOP); }
};

TEST_F(HeldNotes, PayByTheEighthOfABeatWithTheMultiplier) {
    BeginHold();
    // Set after the hit, so its 12 points are not doubled. A beat is 0.5 seconds and an eighth of
    // it 0.0625, so by 2.55 eight payments of 2 points, doubled to 4, have been made, and sixteen
    // by the end.
    Score().CurrentChainMultiplier = 2;
    RunUpTo(2.55);
    EXPECT_EQ(Score().ScorePoints, 12 + 8 * 4);
    RunUpTo(3.5);
    EXPECT_EQ(Score().ScorePoints, 12 + 16 * 4);
    EXPECT_EQ(player->L1HoldCount, 1);
    EXPECT_FALSE(IsLoopSounding());
}

TEST_F(HeldNotes, MakeUpForSkippedPaymentsAtTheEnd) {
    Start({"Bounce", Hold(2, 1)});
    // Three eighths late, and only "ok".
    clock->SecondsPerBeat = 0.25f;
    RunUpTo(2.1);
    FingerDown(Mark(0));
    RunUpTo(3.5);
    // The hit pays 8. One second is now four beats, or 32 eighths of 2 points each. That makes 64,
    // with the three from before the touch included.
    EXPECT_EQ(Score().ScorePoints, 8 + 64);
}

TEST_F(HeldNotes, KeepWhatTheyEarnedWhenLetGo) {
    BeginHold();
    // Starts above zero to show that letting go early clears the count.
    player->L1HoldCount = 3;
    RunUpTo(2.52);
    FingerUp();
    RunUpTo(3.5);
    EXPECT_EQ(Score().ScorePoints, 12 + 8 * 2);
    EXPECT_EQ(player->L1HoldCount, 0);
}

TEST_F(HeldNotes, AreDroppedByAReplay) {
    BeginHold();
    RunUpTo(2.5);
    ASSERT_TRUE(IsLoopSounding());
    Replay();
    // The finger stayed down across the replay. Lifting it now must not disturb the new run, in
    // which the same note can be held again.
    FingerUp();
    RunUpTo(2);
    EXPECT_FALSE(IsLoopSounding());
    EXPECT_EQ(Score().ScorePoints, 0);

    FingerDown(Mark(1));
    RunUpTo(2.55);
    EXPECT_EQ(Score().ScorePoints, 12 + 8 * 2);
}

// The player sees and hears the song late by the video latency, and holds the note for as long as they see
// it.
TEST_F(HeldNotes, LastAsLongAsTheyAreSeenWithAVideoLatency) {
    LocalSettings::Instance().audioProfile = 1;
    const double latency = Tovrask::GlobalSettings::Live().VideoLatency();
    // With a latency near zero the cases below would pass even if it were ignored.
    ASSERT_GT(latency, 0.25);
    Start({"List", Hold(2, 1)});
    // Let go a little over half-way, then once the whole note has been seen.
    const struct {
        double heldFor;
        int score, completed;
    } cases[] = {{0.52, 12 + 8 * 2, 0}, {1.05, 12 + 16 * 2, 1}};
    for (const auto& [heldFor, score, completed] : cases) {
        // The bindings refer to the array's own elements, so the address picks out the first pass,
        // which needs no replay right after Start.
        if (&heldFor != &cases[0].heldFor)
            Replay();
        RunUpTo(2 + latency);
        FingerDown(Mark(1));
        RunUpTo(2 + latency + heldFor);
        FingerUp();
        RunUpTo(4 + latency);
        EXPECT_EQ(Score().ScorePoints, score) << heldFor;
        EXPECT_EQ(player->L1HoldCount, completed) << heldFor;
    }
}

class Buttons : public Testing::PlayerTest {
public:
    void PressAt(double songTime, Key key) {
        RunUpTo(songTime);
        Play(*this, Press(key));
        Play(*this, Release(key));
    }
};

TEST_F(Buttons, HitNotesOnlyWithoutATouchScreenOrWhenAskedTo) {
    Start({.notes = ListNote(2) + ListNote(3) + ListNote(4)});
    PressAt(2, Key::S);
    EXPECT_FALSE(NoteAt(2).isPickedUp);

    host.screen.isTouchScreen = false;
    PressAt(3, Key::S);
    // A touch screen again, so that the third hit has to come from Force.
    host.screen.isTouchScreen = true;
    ButtonPlay::Force();
    PressAt(4, Key::S);
    EXPECT_EQ(Score().TotalGoodEvents, 2);
}

TEST_F(Buttons, TakeAChordButLeaveTheNoteAfterIt) {
    ButtonPlay::Force();
    Start({.notes = R"(<Note time="2" subLane="Lane0"/><Note time="2" subLane="Lane2"/>)" + Hold(2.2, 0.5)});
    PressAt(2, Key::Space);
    EXPECT_EQ(Score().TotalPassedEvents, 2);

    RunUpTo(2.2);
    // Kept down until 3, past the hold's end at 2.7, so that it is completed.
    Play(*this, Press(Key::Space));
    RunUpTo(3);
    EXPECT_EQ(Score().TotalGoodEvents, 3);
    EXPECT_EQ(player->L1HoldCount, 1);
}

TEST_F(Buttons, AreMatchedAgainstTheNoteThatTheMatcherIsHanded) {
    Start({.notes = ListNote(2) + ListNote(3)});
    MappedPickupTiming& matcher = *Steering().mappedPickupTiming;
    PressAt(1, Key::L);
    EXPECT_EQ(matcher.tapColor, EntityType::PickupRight);
    EXPECT_TRUE(matcher.IsHoldingButton());

    for (const auto& [time, key] : {std::pair(2., Key::J), std::pair(3., Key::K)}) {
        // A press is matched against what the matcher holds at that moment, so both fields are set
        // before the key is sent. Both notes get scored, but one of the two keys does not fit and
        // makes no good hit.
        matcher.currentPickup = NoteAt(time);
        matcher.pickupTime = time;
        PressAt(time, key);
        EXPECT_TRUE(NoteAt(time).isScored);
    }
    EXPECT_EQ(Score().TotalGoodEvents, 1);
}

} // namespace
} // namespace Vornhalt
