/*
 * Holds the chart record to its rules: how it is stored as text and read back, copied and
 * compared, searched by time, and counted for scoring. The fixture loads one small chart through
 * the asset loader, and the tests either change that chart or read another from short JSON text
 * with the same serializer. Expected values are written out in full, so a change to the stored
 * form, to the wording of a difference or to a boundary shows up here. The closing tests cover the
 * small value types and the UTF-16 conversion and need no fixture.
 */
#include "engine/content/Assets.h"
#include "gameplay/chart/EntityType.h"
#include "gameplay/chart/ModeResult.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/chart/ModesInTimeSerializer.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using testing::ElementsAre;
using ZunJSON::JSONNode;

class Chart : public Testing::EngineTest {
protected:
    // The sections are listed out of order on purpose, 1:04.5 (64.5 seconds) before 2, so that
    // both the writing order and the lookup by time are put to the test. The Medium and Beginner
    // lists are present but empty, which is not the same as a missing list.
    Chart() {
        WriteContent("Chart.xml", R"(
            <ModesInTimeContainer StartTime="4" TransitionIntoSongAt="1.5">
              <PickupSfxDefinition Turn="Cork"/>
              <ModesInTime>
                <Section startTime="1:04.5"><mode modeType="Bounce"/></Section>
                <Section startTime="2"><mode modeType="Freefly"/></Section>
              </ModesInTime>
              <StrumPattern>
                <_easy>
                  <Note time="7.5" type="Pickup" color="5" lane="1"><starData SetID="2" IsLastInSet="true"/></Note>
                  <Note time="8"/>
                </_easy>
                <_medium/>
                <_hard><Note time="9" length="0.1"/></_hard>
                <_beginner/>
              </StrumPattern>
            </ModesInTimeContainer>)");
        chart = Engine::Assets::Load<ModesInTimeContainer>("Chart");
        // A time that the writer puts in exponent form, and that no chart read from a file may have.
        chart->StrumPattern.GetStrums(Difficulty::Easy)->front().time = 0.00001;
    }

    // Takes the same way in as stored text does: parse first, then build a container from the
    // node. Empty text gives a container in which every key is missing, which several tests use as
    // their empty chart.
    Ref<ModesInTimeContainer> Read(std::string_view text) const {
        return serializer.Load(JSONNode::CreateFromString(text));
    }

    Ref<ModesInTimeContainer> chart;
    ModesInTimeSerializerZunJson serializer;
};

// Compares the whole text, so the order of the keys, the number format and the capitalised True
// and False are all part of what is held fixed.
TEST_F(Chart, IsWrittenInTheStoredFormAndReadBack) {
    const std::string text = serializer.Save(*chart).ToString();
    // Kept apart because the same list is expected twice, under Hard and again under
    // numDifficulties. The length 0.1 is held as a float, and at 15 digits that prints as
    // 0.100000001490116.
    const std::string hard = R"([{"t":9,"l":0,"c":0,"n":0.100000001490116,"y":0,"a":False,"i":0}])";
    EXPECT_EQ(text,
              R"({"EndTime":1.79769313486232E+308,"StartTime":4,"TransitionIntoSongAt":1.5,)"
              R"("StrumPattern":{"Easy":[{"t":1E-05,"l":1,"c":5,"n":0,"y":1,"a":True,"i":2},)"
              R"({"t":8,"l":0,"c":0,"n":0,"y":0,"a":False,"i":0}],"Medium":[],"Hard":)" +
                  hard + R"(,"Beginner":[],"numDifficulties":)" + hard +
                  R"(},"ModesInTime":[{"modeType":2,"StartAtTime":64.5},{"modeType":3,"StartAtTime":2}],)"
                  R"("TierMode":{"modeType":0,"StartAtTime":0}})");
    // The end time in the text is the largest double rounded up at 15 digits, so it names a number
    // beyond the range of a double. The chart read back must still compare as equal.
    EXPECT_EQ(chart->IsEqualTo(Read(text)), std::nullopt);
    EXPECT_TRUE(Read(text)->IsValid());
}

TEST_F(Chart, ReadsWhatIsMissingAsZero) {
    // A missing end time is read as 0, not as the huge value that the chart from the file has.
    // Missing lists stay out of the text when it is written again, while TierMode is written with
    // zeros.
    const Ref<ModesInTimeContainer> empty = Read("");
    EXPECT_FALSE(empty->IsValid());
    EXPECT_EQ(
        serializer.Save(*empty).ToString(),
        R"({"EndTime":0,"StartTime":0,"TransitionIntoSongAt":0,"TierMode":{"modeType":0,"StartAtTime":0}})");

    // Each entry is malformed in its own way. A null note becomes a default one, a number in place
    // of a list becomes an empty list, and a difficulty without a key stays null. The bare
    // lower-case true leaves its flag unset, since the writer's form is True.
    const StrumPattern pattern =
        Read(R"({"StrumPattern":{"Easy":[null,{"t":1,"a":true}],"Medium":3,"numDifficulties":[]}})")
            ->StrumPattern;
    EXPECT_THAT(*pattern.GetStrums(Difficulty::Easy), ElementsAre(Strum{}, Strum{.time = 1}));
    EXPECT_TRUE(pattern.GetStrums(Difficulty::Medium)->empty());
    EXPECT_EQ(pattern.GetStrums(Difficulty::Hard), nullptr);
}

// If a change to the copy reached the chart as well, the second comparison would find nothing to
// report, so each case also proves that the copy shares nothing it changes.
TEST_F(Chart, CopyChangesAloneAndTheFirstDifferenceIsNamed) {
    using Change = void (*)(ModesInTimeContainer&);
    // The text gives the copy's value first and the chart's second: a shift of 1 turns 1E-05 into
    // 1.00001. Notes are compared one by one only when the counts agree, and a null list against
    // an empty one is a difference of its own.
    const std::pair<Change, std::string> cases[] = {
        {[](auto& copy) { copy.MoveAllStrumsInTime(1); },
         "StrumPatterns [Strum] 1.00001 1 5 Pickup 2 True != [Strum] 1E-05 1 5 Pickup 2 True in Easy strum "
         "index 0"},
        {[](auto& copy) { copy.StrumPattern.GetStrums(Difficulty::Hard)->clear(); },
         "StrumPatterns 0 notes != 1 notes in Hard"},
        {[](auto& copy) { copy.StrumPattern.GetStrums(Difficulty::Beginner)->emplace_back(); },
         "StrumPatterns 1 notes != 0 notes in Beginner"},
        {[](auto& copy) { copy.StrumPattern.SetStrums(Difficulty::Medium, nullptr); },
         "StrumPatterns One part is null the other isnt"},
        {[](auto& copy) { copy.MoveAllModesInTime(-3); }, "ModesInTime ModeInTime startTime"},
        {[](auto& copy) { copy.ModesInTime.pop_back(); }, "ModesInTime Count"},
        {[](auto& copy) { copy.TierMode->mode.modeType = ModeType::Bounce; }, "TierMode mode.modeType"},
    };
    for (const auto& [change, difference] : cases) {
        const Ref<ModesInTimeContainer> copy = chart->Copy();
        EXPECT_EQ(chart->IsEqualTo(copy), std::nullopt);
        // Checked by itself, because the stored form leaves this definition out and a chart read
        // back from it still compares as equal.
        EXPECT_EQ(copy->PickupSfxDefinition.Turn, Sfx::Cork);
        change(*copy);
        EXPECT_EQ(chart->IsEqualTo(copy), difference);
    }
}

TEST_F(Chart, FindsSectionsInAnyOrderAndCountsNotesWithinItsEnds) {
    // The section in force is the latest one that has started, and its start belongs to it: 64 is
    // still Freefly, 64.5 is Bounce. Before the first start, at 0, the earliest section answers,
    // although it is second in the list.
    const std::pair<float, std::string> cases[] = {
        {0, "Freefly"}, {64, "Freefly"}, {64.5, "Bounce"}, {99, "Bounce"}};
    for (const auto& [time, name] : cases)
        EXPECT_EQ(chart->GetModeInTime(time)->Name(), name) << time;
    EXPECT_THROW(Read("")->GetModeInTime(0), std::out_of_range);

    // The chart starts at 4, so of the Easy notes at 0.00001 and 8 only the second counts. The
    // Hard note at 9 lies exactly on the end and still counts.
    chart->EndTime = 9;
    EXPECT_EQ(chart->GetTotalMaxEvents(Difficulty::Easy), 1);
    EXPECT_EQ(chart->GetTotalMaxEvents(Difficulty::Hard), 1);
    // A play started later counts only the notes from there on.
    EXPECT_EQ(chart->GetTotalMaxEvents(Difficulty::Easy, 3), 1);
    // The later start is inclusive too: from 8 the note at 8 counts, from 8.01 it does not.
    EXPECT_EQ(chart->GetTotalMaxEvents(Difficulty::Easy, 8), 1);
    EXPECT_EQ(chart->GetTotalMaxEvents(Difficulty::Easy, 8.01), 0);
    EXPECT_EQ(Read("")->GetTotalMaxEvents(Difficulty::Hard), 0);
}

TEST_F(Chart, CountsTheNotesThatNoOneJudgesByWhatTheyBecomeInTheirSections) {
    constexpr int jump = static_cast<int>(EntityType::PickupJump);
    // Whether a note is judged depends on the section it falls in, so the same jump pickup is
    // unjudged at 1 and 11 but judged at 21. The last five cases probe the section starts at 34.1
    // and 44.1: half a microsecond early counts as the start, two microseconds early does not.
    // Floats near 34.1 lie about 3.8 microseconds apart, too coarse to tell these times from each
    // other.
    const struct {
        Strum note;
        bool isJudged;
    } cases[] = {
        {{.time = 1, .type = StrumType::Pickup, .color = jump}, false}, // never placed in a tunnel
        {{.time = 2, .type = StrumType::Pickup, .color = 2}, true},
        {{.time = 11, .type = StrumType::Pickup, .color = jump}, false}, // played by the ship on the road
        {{.time = 12, .length = 1}, true},
        {{.time = 21, .type = StrumType::Pickup, .color = jump}, true}, // an air note in flight
        {{.time = 22, .length = 1}, false},                             // no strum is placed in flight
        // At a section's start, as the spawn modes place it, also where a float cannot hold the time.
        {{.time = 34.1, .type = StrumType::Pickup, .color = jump}, true},
        {{.time = 34.1 - 5e-7, .type = StrumType::Pickup, .color = jump}, true},
        {{.time = 34.1 - 2e-6, .type = StrumType::Pickup, .color = jump}, false},
        {{.time = 44.1, .length = 1}, true},
        {{.time = 44.1 - 5e-7, .length = 1}, true},
    };
    // The kinds run 0 from 0, 2 from 10, 3 from 20, 0 from 30, 3 from 34.1 and 0 from 44.1, and
    // the note times above are chosen to fall into these spans.
    const Ref<ModesInTimeContainer> kinds =
        Read(R"({"ModesInTime":[{"modeType":0,"StartAtTime":0},{"modeType":2,"StartAtTime":10},)"
             R"({"modeType":3,"StartAtTime":20},{"modeType":0,"StartAtTime":30},)"
             R"({"modeType":3,"StartAtTime":34.1},{"modeType":0,"StartAtTime":44.1}],"EndTime":99})");
    // The chart holds a single note at a time, so the unjudged count and the size of the judged
    // list must add up to one.
    for (const auto& [note, isJudged] : cases) {
        kinds->StrumPattern.SetStrums(Difficulty::Easy, std::vector{note});
        EXPECT_EQ(kinds->GetUnjudgedCount(Difficulty::Easy), isJudged ? 0 : 1) << note.time;
        EXPECT_EQ(kinds->GetJudgedNotes(Difficulty::Easy).size(), isJudged ? 1u : 0u) << note.time;
    }
}

// 125.5 seconds are 2 minutes and 5.5 seconds. A negative number given directly is raised to 0,
// whereas text with a negative part is refused with an exception, as are text that is no number
// and text with too many parts.
TEST(ChartRecords, TimeSplitsIntoMinutesAndNeverFallsBelowZero) {
    EXPECT_EQ(TimeField(125.5).Minutes, 2);
    EXPECT_EQ(TimeField(125.5).Seconds, 5.5);
    EXPECT_EQ(TimeField(-3).TotalSeconds(), 0);
    for (const char* text : {"", "1:2:3", "-1:30", "1:-30", "nan", "soon"})
        EXPECT_THROW(TimeField::Parse(text), std::invalid_argument) << text;
}

TEST(ChartRecords, SectionResultShowsOneOptionalDecimal) {
    // Two of three is 66.67 percent, rounded to one decimal. A default result has nothing to
    // divide by and reads as 100%, without a trailing ".0".
    EXPECT_EQ(ModeResult(ModeType::List, 0, 0, 3, 2).GetFeedbackPercentage(), "66.7%");
    EXPECT_EQ(ModeResult().GetFeedbackPercentage(), "100%");
}

TEST(ChartRecords, TextBecomesUtf16AndBack) {
    // The low byte comes first. The note sign U+1F3B5 lies beyond 16 bits and becomes the pair
    // D83C DFB5, hence 3C D8 B5 DF. The length of 6 has to be given, as the zero byte after the
    // letter would otherwise end the string.
    const std::string bytes("a\0\x3C\xD8\xB5\xDF", 6);
    EXPECT_EQ(ModesInTimeSerializerZunJson::GetBytes("a\U0001F3B5"), bytes);
    EXPECT_EQ(ModesInTimeSerializerZunJson::GetString(bytes), "a\U0001F3B5");
    // Caught by hand because the message is checked as well as the type, and the failure added
    // after the call catches the case where nothing is thrown.
    try {
        ModesInTimeSerializerZunJson::GetString("abc");
        ADD_FAILURE() << "three bytes are no UTF-16 text";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "UTF-16 text needs an even number of bytes, not 3");
    }
}

} // namespace
} // namespace Vornhalt
