/*
 * Tests the tool that turns a written score into a chart, and the rules that a chart must keep.
 * Score text goes through ReadScore and MakeChart, and the notes are compared as short text or the
 * error by its message. The rules are then tried on charts built by hand: CheckPlayable judges the
 * notes of a level, CheckComplete the song as a whole. Finally a chart is written as XML and read
 * back by the game's own loader.
 */
#include "bake/chart/Charter.h"
#include "bake/chart/Rules.h"
#include "bake/score/ScoreReader.h"
#include "engine/content/Assets.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "support/EngineTest.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using enum EntityType;

/// At 120 beats a minute, section "a" lasts from 14 s to 18 s and "b" to 22 s. Its charts start on line 14.
const std::string music = R"(instrument tune
  saw
instrument drum
  noise
section quiet 7
  drum /4 x
section a 2
  tune /4 1358 | 5--1
  drum /8 x
section b 2 like=a
mask beats /4 n
chart quiet play=List
  easy drum beats
)";

Chart Charted(const std::string& charts) {
    return MakeChart(ReadScore(music + charts, "test.score"));
}

/// The Hard notes as "time:zone", with "=seconds" for a hold, "*" in a star set and "$" at its end.
std::string HardNotes(const std::string& charts) {
    // The last level is the hardest. CheckPlayable runs before the notes are written out, so a
    // chart that breaks a rule throws here and never becomes text.
    const Chart chart = Charted(charts);
    CheckPlayable(chart);
    std::string text;
    for (const ChartNote& note : chart.levels.back()) {
        // In a List section the zone is the subLane and lane is the face of the tunnel, added as
        // "@2" unless it is 0. In the other kinds lane itself is printed.
        const bool inTunnel = chart.sections[chart.SectionAt(note.time)].kind == ModeType::List;
        text += fmt::format("{}:{}", note.time,
                            note.IsTurn()   ? "turn"
                            : note.IsJump() ? "jump"
                                            : std::to_string(inTunnel ? note.subLane : note.lane));
        // The first match wins: a hold shows its length even within a star set, and the last note
        // of a set shows "$" instead of "*".
        text += note.IsHold()      ? fmt::format("={}", note.length)
                : note.isLastInSet ? "$"
                : note.starSet     ? "*"
                                   : "";
        text += inTunnel && note.lane != 0 ? fmt::format("@{} ", note.lane) : " ";
    }
    return text;
}

TEST(BakeCharts, NotesFollowTheMusic) {
    // A quarter lasts 0.5 s and a bar 2 s. The tune's 5--1 in the second bar is a hold from 16 s,
    // which ends 0.25 s before the note at 17.5 s. With left=2:3 there is a turn at bar 2, beat 3,
    // so at 17 s, and the hold ends half a second before it. The jump at 1:2 takes the place of
    // the drum notes at 14.5 s and 14.75 s. In the last case the fourth o, at 17.75 s, gives way
    // to the change of kind at 18 s.
    const std::pair<const char*, const char*> cases[] = {
        {"chart a play=Bounce\n  hard tune beats\nchart b", "14:0 14.5:1 15:2 15.5:3 16:2=1.25 17.5:0 "},
        {"chart a stars=1\n  hard tune beats\nchart b", "14:0* 14.5:1* 15:1* 15.5:2$ 16:1=1.25 17.5:0 "},
        {"chart a left=2:3\n  hard tune beats\nchart b\n  hard tune /1 x.",
         "14:0 14.5:1 15:1 15.5:2 16:1=0.5 17:turn 17.5:0@2 18:2@2 "},
        {"chart a play=Bounce jump=1:2\n  hard tune+drum /8 dooo oo.. | /1 .\nchart b",
         "14:0 14:3 14.25:2 14.5:jump 15:2 15.25:1 "},
        {"chart a\n  hard drum /1 . /8 ....oooo\nchart b play=Bounce", "17:0 17.25:1 17.5:2 "},
    };
    for (const auto& [charts, notes] : cases)
        EXPECT_EQ(HardNotes(charts), notes) << charts;
}

TEST(BakeCharts, AirNotesLeaveTheShipTimeToReachTheCorridorAndToLeaveIt) {
    // Four bars of flight, from 14 s to 22 s, with a note on every half note of the tune. The first 2.5 s are
    // the ship's to reach the corridor, and the note at 21 s gives way to the change of kind.
    const std::string flight = R"(instrument tune
  saw
section quiet 7
  tune /1 1
section a 4
  tune /4 1358 | 1358 | 1358 | 1358
section b 2
  tune /1 1
mask halves /2 n
chart quiet play=List
  easy tune halves
chart a play=Freefly
  hard tune halves
chart b play=List
  hard tune halves
)";
    const Chart chart = MakeChart(ReadScore(flight, "test.score"));
    std::vector<double> flown;
    // The level also holds the tunnel notes of the other sections, so the flight's notes are
    // picked by their colour.
    for (const ChartNote& note : chart.levels.back())
        if (note.color == PickupAir)
            flown.push_back(note.time);
    // The halves fall on whole seconds from 14 to 21. The corridor is reached at 14 + 2.5 = 16.5
    // s, which rules out 14, 15 and 16.
    EXPECT_EQ(flown, (std::vector<double>{17, 18, 19, 20}));
}

TEST(BakeCharts, ErrorsNameTheLineToBlame) {
    const std::pair<const char*, const char*> cases[] = {
        {"chart a\n  hard tune /4 x\nchart b", "test.score:15: rule \"onset\": tune starts no note at 2:2"},
        {"chart a right=1:1.25\nchart b", "test.score:14: rule \"onset\""},
        {"chart a\n  hard drum /8 1\nchart b", "test.score:15: rule \"same-zone\""},
        {"chart a\n  hard drum /4 4\nchart b", "test.score:15: \"4\" is not a whole number from 1 to 3"},
        {"chart a\n  expert tune beats\nchart b", "test.score:15: unknown difficulty"},
        {"chart b", "test.score:14: there is one chart for each section"},
        {"chart a", "the section \"b\" has no chart"},
    };
    for (const auto& [charts, message] : cases)
        EXPECT_THAT([&] { HardNotes(charts); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

// The colour is derived from the zone, so a tap is consistent in itself and a test can spoil one
// thing at a time.
ChartNote Tap(double time, int zone, int face = 0) {
    return {.time = time, .color = ZoneColor(zone, false), .lane = face, .subLane = zone};
}
ChartNote Hold(double time, double length) {
    return {.time = time, .length = length, .subLane = middleZone};
}
ChartNote Star(double time, int set, bool isLast) {
    return {.time = time, .color = PickupLeft, .starSet = set, .isLastInSet = isLast};
}
// Takes the colour as given, without matching it to a lane or zone, which also allows notes that
// contradict themselves.
ChartNote Entity(double time, EntityType color, int lane = 0) {
    return {.time = time, .color = color, .lane = lane};
}

/// Seconds after the first moment at which a note may lie.
double Early(double seconds) {
    return Vornhalt::ChartRules::leadIn + seconds;
}

/// List until 40 s, Bounce until 60 s, Freefly until 80 s, then List.
Chart EmptyChart() {
    // The levels start out empty, and a test fills the one whose rules it needs.
    return {.endTime = 100,
            .clipSeconds = 100.5,
            .sections = {
                {ModeType::List, 0}, {ModeType::Bounce, 40}, {ModeType::Freefly, 60}, {ModeType::List, 80}}};
}

// Looks for the rule's quoted name in the message, so a chart that is rejected for another reason
// does not pass.
void ExpectBroken(const std::function<void()>& check, std::string_view rule) {
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("rule \"{}\"", rule))));
}

TEST(BakeRules, NotesOnTheEdgeOfEveryRulePass) {
    Chart chart = EmptyChart();
    // Times sit exactly on the limits: 0.35 s between taps in a zone, half a second from the
    // hold's end at 2 s to the turn and from there to the next tap, 0.25 s before the section at
    // 40 s, half a second between jumps, 2.5 s into the flight and 1 s before its end, and 1 s
    // before the song's end. Two taps at once are allowed on this level.
    chart.levels[2] = {Tap(Early(0), 0),       Tap(Early(0), 2),         Tap(Early(0.35), 0),
                       Hold(Early(1), 1),      Tap(Early(1.5), 0),       Entity(Early(2.5), PickupTurnLeft),
                       Tap(Early(3), 1, 2),    Tap(39.75, 1, 2),         Entity(40, FieldFarRight, 3),
                       Entity(50, PickupJump), Entity(50.5, PickupJump), Entity(62.5, PickupAir),
                       Entity(79, PickupAir),  Star(80, 1, false),       Star(99, 1, true)};
    EXPECT_NO_THROW(CheckPlayable(chart));
}

TEST(BakeRules, NotesThatBreakARuleAreRejectedByItsName) {
    // A list is meant to break the named rule first. Many begin with a plain tap because a hold
    // may not open a List section. The faces form a ring of three: a right turn leads from 0 to 1,
    // a left turn from 0 to 2, and the lane of a turn is the face it starts from. Limits are
    // missed narrowly: 62.4 s is 2.4 s into the flight, and a hold from 98 s for 1.01 s ends after
    // 99 s.
    const std::pair<const char*, std::vector<ChartNote>> cases[] = {
        {"order", {Tap(Early(3), 0), Tap(Early(2), 0)}},
        {"lead-in", {Tap(Early(-0.01), 0)}},
        {"lead-out", {Tap(90, 0), Hold(98, 1.01)}},
        {"change-of-kind", {Tap(39.76, 0)}},
        {"change-of-kind", {Tap(Early(2), 0), Hold(39, 2)}},
        {"kind", {Entity(45, PickupTurnLeft)}},
        {"kind", {Entity(Early(2), PickupJump)}},
        {"kind", {Hold(65, 1)}},
        {"flight-room", {Entity(62.4, PickupAir)}},
        {"flight-room", {Entity(79.1, PickupAir)}},
        {"zone", {Tap(Early(2), 3)}},
        {"zone", {Entity(45, FieldLeft, 4)}},
        {"colour", {Entity(Early(2), FieldMiddle)}},
        {"colour", {Entity(45, FieldLeft, 1)}},
        {"colour", {Entity(Early(2), StrumLeftTap)}},
        {"colour", {{.time = Early(2), .color = FieldLeft, .starSet = 1, .isLastInSet = true}}},
        {"lane", {Tap(Early(2), 0, 3)}},
        {"lane", {Tap(Early(2), 0), Tap(Early(3), 2, 1)}},
        {"lane", {Tap(Early(2), 0), Entity(Early(3), PickupTurnRight, 1)}},
        {"lane", {Entity(Early(3), PickupTurnRight), Tap(Early(4), 0, 2)}},
        {"opening", {Tap(Early(2), 0), Hold(80, 1)}},
        {"strum-zone", {Tap(Early(2), 0), Entity(Early(3), None)}},
        {"turn-room", {Tap(Early(2.51), 0), Entity(Early(3), PickupTurnLeft)}},
        {"turn-room", {Entity(Early(3), PickupTurnRight), Tap(Early(3.49), 0, 1)}},
        {"turn-room", {Tap(Early(0), 0), Hold(Early(1), 4), Entity(Early(3), PickupTurnLeft)}},
        {"hold-overlap", {Tap(Early(0), 0), Hold(Early(1), 4), Hold(Early(3), 1)}},
        {"hold-overlap", {Tap(Early(0), 0), Hold(Early(1), 4), Tap(Early(3), 1)}},
        {"same-zone", {Tap(Early(2), 0), Tap(Early(2.1), 1), Tap(Early(2.34), 0)}},
        {"same-zone", {Entity(45, None, 0), Entity(45.3, None, 3)}},
        {"one-finger", {Tap(Early(2), 0), Tap(Early(2), 2)}},
        {"one-finger", {Tap(Early(0), 0), Hold(Early(1), 4), Tap(Early(3), 0)}},
        {"jumps", {Entity(45, PickupJump), Entity(45.4, PickupJump)}},
        {"jumps", {Entity(59.5, PickupJump)}},
        {"jumps",
         {Entity(41, PickupJump), Entity(42, PickupJump), Entity(43, PickupJump), Entity(44, PickupJump),
          Entity(45, PickupJump)}},
        {"star-kind",
         {Tap(Early(0), 0), {.time = Early(2), .subLane = middleZone, .starSet = 1, .isLastInSet = true}}},
        {"star-set", {Star(Early(2), 1, false)}},
        {"star-set", {Star(Early(2), 1, true), Star(Early(3), 1, true)}},
        {"star-set", {Star(Early(2), 1, false), Star(Early(3), 2, true), Star(Early(4), 1, true)}},
    };
    for (const auto& [rule, notes] : cases) {
        Chart chart = EmptyChart();
        // This level allows one finger at a time, which the one-finger cases depend on; the next
        // level up accepts two taps at once.
        chart.levels[1] = notes;
        ExpectBroken([&] { CheckPlayable(chart); }, rule);
    }

    // Hard may ask for two thumbs, and no more: two taps at once, or one beside a hold.
    const std::vector<ChartNote> thirdThumbs[] = {
        {Tap(Early(0), 0), Tap(Early(0), 1), Tap(Early(0), 2)},
        {Tap(Early(0), 0), Hold(Early(1), 2), Tap(Early(2), 0), Tap(Early(2), 2)},
        {Tap(Early(0), 0), Hold(Early(1), 2), Tap(Early(3), 0), Tap(Early(3), 2)}};
    // In the last list the hold ends at the very moment of the two taps, and it still counts as a
    // thumb in use.
    for (const std::vector<ChartNote>& notes : thirdThumbs) {
        Chart chart = EmptyChart();
        chart.levels[3] = notes;
        ExpectBroken([&] { CheckPlayable(chart); }, "two-thumbs");
    }
}

TEST(BakeRules, SongsThatBreakARuleAreRejectedByItsName) {
    Chart whole = EmptyChart();
    // The pairs are a level and a measure of its density: twice that many taps are spread over 15
    // s. On level 3 that is 90 taps, one in a sixth of a second; going round the three zones
    // leaves half a second between taps in the same zone, enough for the same-zone rule.
    for (const auto& [level, count] : {std::pair{0, 8}, {1, 20}, {2, 30}, {3, 45}}) {
        // The order matters to the cases below, which spoil notes by index: 0 is the first of two
        // star sets and 4 is the hold. The two turns lead from face 0 to 2 and back, so the taps
        // that follow may lie on face 0.
        whole.levels[level] = {Star(Early(0), 1, true), Star(Early(1), 2, true),
                               Entity(Early(2), PickupTurnLeft), Entity(Early(3), PickupTurnRight, 2),
                               Hold(Early(4), 0.5)};
        for (int i = 0; i < count * 2; ++i)
            whole.levels[level].push_back(Tap(Early(5) + 15.0 * i / (count * 2), i % 3));
    }
    const auto check = [](const Chart& chart) {
        CheckPlayable(chart);
        CheckComplete(chart);
    };
    EXPECT_NO_THROW(check(whole));

    // The changes are small enough to leave the rest of the song whole. A start at 43.9 s makes
    // the Bounce section 3.9 s long; the density cases give a level the notes of another one; the
    // variety cases take away the flight, the hold or one of the two star sets.
    const std::pair<const char*, void (*)(Chart&)> cases[] = {
        {"first-section", [](Chart& chart) { chart.sections[0].start = 1; }},
        {"section-length", [](Chart& chart) { chart.sections[2].start = 43.9; }},
        {"bounce-twice", [](Chart& chart) { chart.sections[2].kind = ModeType::Bounce; }},
        {"freefly-last", [](Chart& chart) { chart.sections.pop_back(); }},
        {"end-time", [](Chart& chart) { chart.endTime = 100.1; }},
        {"song-length", [](Chart& chart) { chart.clipSeconds = 151; }},
        {"density", [](Chart& chart) { chart.levels[0] = chart.levels[2]; }},
        {"density", [](Chart& chart) { chart.levels[3] = chart.levels[1]; }},
        {"variety", [](Chart& chart) { chart.sections[2].kind = ModeType::List; }},
        {"variety", [](Chart& chart) { chart.levels[3][4].length = 0; }},
        {"variety", [](Chart& chart) { chart.levels[3][0] = Tap(Early(0), 0); }},
    };
    for (const auto& [rule, spoil] : cases) {
        // Works on a copy, so that one change does not carry over into the next case.
        Chart chart = whole;
        spoil(chart);
        ExpectBroken([&] { check(chart); }, rule);
    }
}

using BakedChart = Testing::EngineTest;

TEST_F(BakedChart, TheGameReadsWhatTheToolWrites) {
    WriteContent("chart.xml", Charted("chart a stars=1\n  beginner tune /2 n\nchart b play=Bounce").ToXml());
    const auto chart = Engine::Assets::Load<Vornhalt::ModesInTimeContainer>("chart");
    // Stops the test here if the chart is not valid, before its modes and notes are read.
    ASSERT_TRUE(chart->IsValid());
    EXPECT_EQ(chart->EndTime, 24);
    // A section's start belongs to the section: just before 18 s the first kind still holds, and
    // at 18 s the next one does.
    EXPECT_EQ(chart->GetModeInTime(17.99f)->mode.modeType, ModeType::List);
    EXPECT_EQ(chart->GetModeInTime(18)->mode.modeType, ModeType::Bounce);

    using Vornhalt::StrumType, Vornhalt::SubLane;
    // Half notes ask for onsets at 14, 15, 16 and 17 s, but at 17 s the tune is holding, which
    // leaves three. The first two lie in bar 1 and form the star set, closed by the second; the
    // third is the hold, which reaches the game as a Strum with a length.
    const std::vector<Vornhalt::Strum> notes = {
        {.time = 14,
         .type = StrumType::Pickup,
         .color = 0,
         .starData = {1, false},
         .subLane = SubLane::Lane0},
        {.time = 15, .type = StrumType::Pickup, .color = 1, .starData = {1, true}, .subLane = SubLane::Lane2},
        {.time = 16, .length = 1.25, .type = StrumType::Strum, .subLane = SubLane::Lane1}};
    EXPECT_EQ(*chart->StrumPattern.GetStrums(Vornhalt::Difficulty::Beginner), notes);
}

} // namespace
} // namespace Bake
