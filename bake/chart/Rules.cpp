/*
 * Holds a finished chart to the rules of play and stops at the first one broken, naming the place
 * in the score that it came from. CheckPlayable looks at the sections first and then builds one
 * LevelRules for each difficulty, which walks that difficulty's notes in order of time.
 * CheckComplete looks at the song as a whole: its length, its kinds of section, and the density
 * and variety of each difficulty. The chart itself is only read.
 */
#include "bake/chart/Rules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Bake {
namespace {

using Vornhalt::ChartRules;

constexpr double shortestSection = 4;
constexpr int mostJumps = 4;
// Levels with an index below this, so the first two of `levelNames`, may have no overlapping
// notes; see CheckPair.
constexpr std::size_t oneFingerLevels = 2;
/// A phone is held in both hands and played with the thumbs.
constexpr std::ptrdiff_t thumbs = 2;

constexpr double shortestSong = 90, longestSong = 150;
constexpr int starSetsToBoost = 2;
/// Notes a second, in the order of `levelNames`: wide enough for the first song of the list and the last.
constexpr std::pair<double, double> densities[] = {{0.5, 1.2}, {0.9, 2.6}, {1.5, 4.3}, {2.3, 7}};

// For rules about a section or the whole song. The arguments are evaluated even when the rule
// holds, so a text that exists only on failure needs an `if` around the call.
void Require(bool holds, const Place& place, std::string_view rule, std::string_view text) {
    if (!holds)
        place.Fail("rule \"{}\": {}", rule, text);
}

// Gives way by the tolerance, so that a length which rounding leaves a hair under the limit still
// passes.
bool IsAtLeast(double seconds, double least) {
    return seconds >= least - Room::tolerance;
}

bool AreSimultaneous(const ChartNote& a, const ChartNote& b) {
    return std::abs(a.time - b.time) < Room::tolerance;
}

void CheckSections(const Chart& chart) {
    const ChartSection &first = chart.sections.front(), &last = chart.sections.back();
    Require(first.start == 0, first.place, "first-section", "the first section starts at 0");
    Require(last.kind != ModeType::Freefly, last.place, "freefly-last", "Freefly is never the last section");
    if (const std::optional<std::string> fault = ChartRules::CheckEndTime(chart.endTime, chart.clipSeconds))
        Require(false, last.place, "end-time", *fault);
    for (std::size_t i = 0; i < chart.sections.size(); ++i) {
        const auto& [kind, start, place] = chart.sections[i];
        Require(IsAtLeast(chart.EndOfSection(i) - start, shortestSection), place, "section-length",
                "a section lasts at least 4 s");
        // `i == 0` comes first, since the first section has none before it to look at. Two List
        // sections in a row do pass.
        Require(i == 0 || kind != ModeType::Bounce || chart.sections[i - 1].kind != kind, place,
                "bounce-twice", "Bounce never follows Bounce");
    }
}

/// Checks the notes of one difficulty.
class LevelRules {
public:
    // Keeps a reference to the chart and a view of its notes, copying neither, so the chart must
    // outlive this object.
    LevelRules(const Chart& chart, std::size_t level)
        : chart(chart), level(level), notes(chart.levels[level]) {}

    void Check() const {
        // Goes first because it establishes that the notes are sorted by time; the checks below
        // take the note before in the list to be the earlier one.
        CheckAsTheGameDoes();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            CheckTime(notes[i]);
            CheckFitsSection(notes[i], i > 0 ? &notes[i - 1] : nullptr);
            // Looks at every later note and not just the next, since a long hold can reach past
            // several of them.
            for (const ChartNote& later : notes.subspan(i + 1))
                CheckPair(notes[i], later);
            CheckThumbs(notes[i]);
        }
        CheckJumps();
        CheckStarSets();
    }

private:
    // For rules about one note: adds the difficulty and the position in the song to the message.
    // Inside the class this hides the function of the same name above.
    void Require(bool holds, const ChartNote& note, std::string_view rule, std::string_view text) const {
        if (holds)
            return;
        // The tolerance keeps a note that rounding puts just under a beat from being reported in
        // the beat before. With four beats to a bar, 9.5 beats give bar floor(2.375) + 1 = 3 and
        // beat 1.5 + 1 = 2.5.
        const double beats = note.time / chart.secondsPerBeat + Room::tolerance;
        note.place.Fail("rule \"{}\": {} ({}, at {:.2f} s, bar {} of the song, beat {:.3g})", rule, text,
                        levelNames[level], note.time, std::floor(beats / 4) + 1, std::fmod(beats, 4) + 1);
    }

    ModeType KindAt(const ChartNote& note) const { return chart.sections[chart.SectionAt(note.time)].kind; }

    /// The note as the game reads it from the baked chart.
    static Vornhalt::Strum AsRead(const ChartNote& note) {
        return {.time = note.time,
                .length = static_cast<float>(note.length),
                .type = note.IsStrum() ? Vornhalt::StrumType::Strum : Vornhalt::StrumType::Pickup,
                .lane = note.lane,
                .color = note.IsStrum() ? 0 : static_cast<int>(note.color),
                .subLane = static_cast<Vornhalt::SubLane>(note.subLane)};
    }

    /// Where the note is tapped; none for those that are not.
    std::optional<int> ZoneOf(const ChartNote& note) const {
        return ChartRules::ZoneOf(AsRead(note), KindAt(note));
    }

    /// The rules of every chart, which the game holds the baked chart to as it reads it.
    void CheckAsTheGameDoes() const {
        // Keeps the order of `notes`, so that an index which the game's rules return finds the
        // same note here.
        std::vector<Vornhalt::Strum> read;
        for (const ChartNote& note : notes)
            read.push_back(AsRead(note));
        if (const std::optional<std::size_t> late = ChartRules::FirstOutOfOrder(read))
            Require(false, notes[*late], "order", "notes are sorted by time");
        std::vector<ChartRules::Section> sections;
        for (const ChartSection& section : chart.sections)
            sections.push_back({section.kind, section.start});
        const auto where = [this](std::size_t note) {
            return fmt::format("of line {}", notes[note].place.line);
        };
        if (const auto fault = ChartRules::Check({0, chart.endTime, sections}, read, where))
            Require(false, notes[fault->note], fault->rule, fault->text);
    }

    void CheckTime(const ChartNote& note) const {
        const auto later = std::span(chart.sections).subspan(chart.SectionAt(note.time));
        // Neighbouring sections of one kind count as a single stretch. With List at 0 and 8 s and
        // Bounce at 16 s, a note at 5 s is measured against 16 s, not 8.
        const auto change = std::ranges::find_if(
            later, [&](const ChartSection& section) { return section.kind != later.front().kind; });
        // Measured from the end of the note, so a hold must be over in time too. When no other
        // kind follows, there is no limit.
        Require(change == later.end() || IsAtLeast(change->start - note.End(), Room::beforeChangeOfKind),
                note, "change-of-kind", "nothing lies in the last 0.25 s before a change of kind");
    }

    void CheckFitsSection(const ChartNote& note, const ChartNote* previous) const {
        const ModeType kind = KindAt(note);
        Require(!note.IsTurn() || kind == ModeType::List, note, "kind", "turns belong in List sections");
        Require(!note.IsJump() || kind == ModeType::Bounce, note, "kind", "jumps belong in Bounce sections");
        Require(kind != ModeType::Freefly || note.color == EntityType::PickupAir, note, "kind",
                "Freefly sections have only air notes");
        // Notes that are not tapped have no zone and skip both checks. The range is checked first,
        // so that ZoneColor is asked only about zones that exist.
        if (const std::optional<int> zone = ZoneOf(note)) {
            Require(*zone >= 0 && *zone < ZoneCount(kind), note, "zone",
                    "List has three zones and Bounce four");
            Require(note.IsStrum() || note.color == ZoneColor(*zone, note.starSet > 0), note, "colour",
                    "the colour is that of the zone, so that keys agree with touch");
        }
        // A previous note from another section is passed as null. Each List section therefore
        // starts afresh, with its first note free to take any of the lanes, even right after
        // another List section.
        if (kind == ModeType::List)
            CheckInTunnel(note, previous && chart.SectionAt(previous->time) == chart.SectionAt(note.time)
                                    ? previous
                                    : nullptr);
    }

    void CheckInTunnel(const ChartNote& note, const ChartNote* previous) const {
        Require(note.lane >= 0 && note.lane < tunnelFaces, note, "lane", "the tunnel has three faces");
        Require(!previous || note.lane == previous->LaneAfter(), note, "lane",
                "only a turn changes the lane, and it carries the lane being left");
        Require(previous || !note.IsStrum(), note, "opening", "a List section opens with a pickup note");
        Require(!note.IsStrum() || note.subLane == middleZone, note, "strum-zone",
                "strums of a List section lie in the middle");
    }

    // Expects `later` to start no earlier than `note`. The gap runs from the end of one to the
    // start of the other and is negative while a hold goes on: a hold from 2 to 3 s and a note at
    // 2.5 s give -0.5.
    void CheckPair(const ChartNote& note, const ChartNote& later) const {
        const double gap = later.time - note.End();
        // Notes this far apart can break neither of the rules below.
        if (gap >= Room::aroundTurn)
            return;
        Require(!(note.IsTurn() || later.IsTurn()) || IsAtLeast(gap, Room::aroundTurn), later, "turn-room",
                "a turn has 0.5 s free on both sides");

        // A note that starts exactly when a hold ends still counts as overlapping it.
        const bool overlap = AreSimultaneous(note, later) || (note.IsHold() && gap <= 0);
        Require(level >= oneFingerLevels || !overlap, later, "one-finger",
                "Beginner and Easy are played with one finger");
    }

    /// A held note keeps its thumb until it ends.
    void CheckThumbs(const ChartNote& note) const {
        // The note counts itself, being simultaneous with itself. Two holds from 1 to 3 s and a
        // tap at 2 s therefore make three and fail.
        const auto isDown = [&](const ChartNote& other) {
            return AreSimultaneous(other, note) ||
                   (other.IsHold() && other.time < note.time && note.time <= other.End());
        };
        // Counting at the start of each note is enough, as the number of notes held down can rise
        // only there.
        Require(std::ranges::count_if(notes, isDown) <= thumbs, note, "two-thumbs",
                "no more than two notes at once, a hold counting while it lasts");
    }

    void CheckJumps() const {
        const ChartNote* previous = nullptr;
        int count = 0;
        for (const ChartNote& note : notes) {
            if (!note.IsJump())
                continue;
            // The count goes up inside the condition, which is evaluated for each jump, so the
            // fifth jump is the one reported.
            Require(++count <= mostJumps, note, "jumps",
                    "a song has at most four jumps, as they never score");
            Require(!previous || IsAtLeast(note.time - previous->time, chart.secondsPerBeat), note, "jumps",
                    "jumps are a beat apart");
            // More than a beat must remain: with beats of 0.5 s and a section that ends at 16 s, a
            // jump at 15.5 s fails.
            Require(chart.EndOfSection(chart.SectionAt(note.time)) - note.time >
                        chart.secondsPerBeat + Room::tolerance,
                    note, "jumps", "no jump lies in the last beat of its section");
            previous = &note;
        }
    }

    void CheckStarSets() const {
        std::set<int> ids;
        // The latest note of a set whose last note has not come yet; null between sets.
        const ChartNote* open = nullptr;
        for (const ChartNote& note : notes) {
            if (note.starSet == 0)
                continue;
            Require(!note.IsStrum() && !note.IsJump(), note, "star-kind",
                    "a star set holds no strum or jump");
            const bool isNew = ids.insert(note.starSet).second;
            // While a set is open, the next star note must belong to it; otherwise its id must be
            // new. Ids 1, 1 (last), 2 pass, but 1, 2 fails because set 1 is still open, and 1
            // (last), 1 fails because the id is used up. Notes outside star sets may lie in
            // between.
            Require(open ? open->starSet == note.starSet : isNew, note, "star-set",
                    "a star set has an id of its own and ends in exactly one last note");
            open = note.isLastInSet ? nullptr : &note;
        }
        // The `if` cannot move into the condition, as `*open` would then be evaluated for a null
        // pointer.
        if (open)
            Require(false, *open, "star-set", "a star set ends in a last note");
    }

    const Chart& chart;
    std::size_t level;
    std::span<const ChartNote> notes;
};

} // namespace

void CheckPlayable(const Chart& chart) {
    CheckSections(chart);
    for (std::size_t level = 0; level < levelNames.size(); ++level)
        LevelRules(chart, level).Check();
}

void CheckComplete(const Chart& chart) {
    // What is wrong with the song as a whole has no line of its own, so it is reported at the
    // first section.
    const Place& place = chart.sections.front().place;
    Require(chart.clipSeconds >= shortestSong && chart.clipSeconds <= longestSong, place, "song-length",
            fmt::format("a song lasts {} to {} s, not {:.0f}", shortestSong, longestSong, chart.clipSeconds));
    for (const ModeType kind : {ModeType::List, ModeType::Bounce, ModeType::Freefly})
        Require(std::ranges::count(chart.sections, kind, &ChartSection::kind) > 0, place, "variety",
                fmt::format("a song has a {} section", KindName(kind)));

    for (std::size_t level = 0; level < levelNames.size(); ++level) {
        const std::vector<ChartNote>& notes = chart.levels[level];
        const auto [least, most] = densities[level];
        const double density = NotesPerSecond(notes);
        Require(density >= least && density <= most, place, "density",
                fmt::format("{} has {} to {} notes a second, not {:.2f}", levelNames[level], least, most,
                            density));
        // In a chart that has passed CheckPlayable each star set has exactly one last note, so
        // counting those counts the sets.
        Require(std::ranges::any_of(notes, &ChartNote::IsHold) &&
                    std::ranges::any_of(notes, &ChartNote::IsTurn) &&
                    std::ranges::count_if(notes, &ChartNote::isLastInSet) >= starSetsToBoost,
                place, "variety",
                fmt::format("{} has holds, turns and enough star sets to boost", levelNames[level]));
    }
}

} // namespace Bake
