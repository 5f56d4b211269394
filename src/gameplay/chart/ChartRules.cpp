/*
 * Checks the notes of one difficulty against timing and spacing rules and words the first fault
 * found. `ChartRules::Check` hands over to `ListRules`, which goes through the notes in time
 * order: each is tested alone, then paired with later notes until one is clear of it. Section
 * kinds decide which notes share a zone and where air notes may lie. The walk relies on sorted
 * notes, which `FirstOutOfOrder` can establish beforehand; the end time has a separate check.
 */
#include "gameplay/chart/ChartRules.h"

#include "gameplay/chart/EntityType.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Vornhalt {
namespace {

constexpr double tolerance = ChartRules::tolerance;

bool IsStrum(const Strum& note) {
    return note.type == StrumType::Strum;
}

// Length makes a hold only of a strum; the other note types are not holds, however long.
bool IsHold(const Strum& note) {
    return IsStrum(note) && note.length > 0;
}

double EndOf(const Strum& note) {
    return note.time + note.length;
}

// For notes other than strums, `color` carries the entity type. On a strum the cast value means
// nothing, so the type test has to accompany it.
bool IsPlacedOnCentre(const Strum& note) {
    const auto entity = static_cast<EntityType>(note.color);
    return !IsStrum(note) && (entity == EntityType::PickupTurnLeft || entity == EntityType::PickupTurnRight ||
                              entity == EntityType::PickupJump);
}

/// The notes of one difficulty against the rules.
class ListRules {
public:
    // Keeps references and a view, so the arguments must outlive the object; `ChartRules::Check`
    // uses it within one expression.
    ListRules(const ChartRules::Frame& frame, std::span<const Strum> notes, const ChartRules::Where& where)
        : frame(frame), notes(notes), where(where) {}

    std::optional<ChartRules::Fault> Check() const {
        std::size_t windowStart = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // Slides the window up to the notes less than a second before this one. It cannot pass
            // `i`, whose distance to itself is 0. With times 0, 0.5 and 1, the third note drops
            // the first, and the count is 2 + 1 - 1 = 2.
            while (notes[i].time - notes[windowStart].time >= 1)
                ++windowStart;
            if (auto fault = CheckOne(i, i + 1 - windowStart))
                return fault;
            // Ends at the first clear note rather than at the next one, so a long hold is compared
            // with all notes that start under it.
            for (std::size_t j = i + 1; j < notes.size() && !IsClear(notes[i], notes[j]); ++j)
                if (auto fault = CheckPair(i, j))
                    return fault;
        }
        return std::nullopt;
    }

private:
    /// The section in which a note at that time is played.
    std::span<const ChartRules::Section>::iterator SectionAt(double time) const {
        // Finds the first section that starts after the time and steps back one. With starts 0, 30
        // and 60, time 30 finds 60 and gives the section at 30, so a boundary belongs to the later
        // section. A time before the first start gets the first section. Sections must be sorted
        // and, as callers dereference the result, not empty.
        const auto next = std::ranges::upper_bound(frame.sections, time, {}, &ChartRules::Section::start);
        return next == frame.sections.begin() ? next : std::prev(next);
    }

    ModeType KindAt(double time) const { return SectionAt(time)->kind; }

    double EndOfSection(std::span<const ChartRules::Section>::iterator section) const {
        return std::next(section) == frame.sections.end() ? frame.endTime : std::next(section)->start;
    }

    /// `inLastSecond` counts the note and those that started less than a second before it.
    std::optional<ChartRules::Fault> CheckOne(std::size_t i, std::size_t inLastSecond) const {
        const Strum& note = notes[i];
        // Here and below, the tolerance widens what is allowed, so a note that misses a limit by
        // rounding still passes.
        if (note.time < frame.playStart + ChartRules::leadIn - tolerance)
            return Fault(i, "lead-in",
                         fmt::format("a note lies {} s or more after the start of play at {} s, not at {} s",
                                     ChartRules::leadIn, frame.playStart, note.time));
        if (EndOf(note) > frame.endTime - ChartRules::leadOut + tolerance)
            return Fault(i, "lead-out",
                         fmt::format("a note ends {} s or more before EndTime {} s, not at {} s",
                                     ChartRules::leadOut, frame.endTime, EndOf(note)));
        if (auto fault = CheckFlightRoom(i))
            return fault;
        // The note at `i + 1 - inLastSecond` is the first in the window: for index 9 and a count
        // of 4, it is note 6.
        if (inLastSecond > ChartRules::mostNotesASecond)
            return Fault(i, "density",
                         fmt::format("at most {} notes start within a second, but this one, at {} s, makes "
                                     "{} from {} s",
                                     ChartRules::mostNotesASecond, note.time, inLastSecond,
                                     notes[i + 1 - inLastSecond].time));
        return std::nullopt;
    }

    /// In flight every note but a strum is an air note, which the ship must reach; a strum is not placed.
    std::optional<ChartRules::Fault> CheckFlightRoom(std::size_t i) const {
        const Strum& note = notes[i];
        // The start of the note alone decides its section and its room; its length is not looked
        // at.
        const auto section = SectionAt(note.time);
        if (section->kind != ModeType::Freefly || IsStrum(note))
            return std::nullopt;
        const double start = section->start, end = EndOfSection(section);
        if (note.time >= start + ChartRules::intoFlight - tolerance &&
            note.time <= end - ChartRules::outOfFlight + tolerance)
            return std::nullopt;
        return Fault(
            i, "flight-room",
            fmt::format("an air note lies {} s or more after the start of its Freefly section at {} s "
                        "and {} s or more before its end at {} s, not at {} s: the ship needs that "
                        "long to fly out to the corridor where the air notes are, and back",
                        ChartRules::intoFlight, start, ChartRules::outOfFlight, end, note.time));
    }

    /// Whether `later`, and so every note after it, is far enough from `note` to need no look.
    static bool IsClear(const Strum& note, const Strum& later) {
        // Both parts are needed: a note may be far enough from the start of a hold and yet lie
        // under it. Times only grow along the list, so what holds for `later` holds for those
        // after it.
        return later.time - note.time >= ChartRules::withinZone && later.time >= EndOf(note);
    }

    std::optional<ChartRules::Fault> CheckPair(std::size_t first, std::size_t second) const {
        const Strum &note = notes[first], &later = notes[second];
        // Each note's zone follows the section at its own time, as a pair may straddle a boundary.
        if (!ChartRules::ShareZone(note, KindAt(note.time), later, KindAt(later.time)))
            return std::nullopt;
        // Tested before the spacing, so a note that breaks both rules is reported as
        // "hold-overlap". The fault names the later note and mentions the earlier one through
        // `where`.
        if (IsHold(note) && later.time < EndOf(note) - tolerance)
            return Fault(second, "hold-overlap",
                         fmt::format("no note of a hold's zone, and no other strum, starts while it is held, "
                                     "but this one, at {} s, is under the hold from {} s to {} s {}",
                                     later.time, note.time, EndOf(note), where(first)));
        if (later.time - note.time < ChartRules::withinZone - tolerance)
            return Fault(second, "same-zone",
                         fmt::format("notes of one zone, and strums, lie {} s apart, but this one, at {} s, "
                                     "is {:.3f} s after the one {}",
                                     ChartRules::withinZone, later.time, later.time - note.time,
                                     where(first)));
        return std::nullopt;
    }

    static ChartRules::Fault Fault(std::size_t note, std::string rule, std::string text) {
        return {note, std::move(rule), std::move(text)};
    }

    const ChartRules::Frame& frame;
    std::span<const Strum> notes;
    const ChartRules::Where& where;
};

} // namespace

// Equal times count as in order. For times 1, 3, 2 the search stops at index 1, the earlier of the
// pair, and adding 1 gives index 2, the note that comes too late in the list.
std::optional<std::size_t> ChartRules::FirstOutOfOrder(std::span<const Strum> notes) {
    const auto late =
        std::ranges::adjacent_find(notes, [](const Strum& a, const Strum& b) { return a.time > b.time; });
    return late == notes.end() ? std::nullopt : std::optional(late - notes.begin() + 1);
}

// Needs the notes in time order and, if there are any, at least one section.
std::optional<ChartRules::Fault> ChartRules::Check(const Frame& frame, std::span<const Strum> notes,
                                                   const Where& where) {
    return ListRules(frame, notes, where).Check();
}

std::optional<std::string> ChartRules::CheckEndTime(double endTime, double soundSeconds) {
    if (endTime <= soundSeconds - insideSound + tolerance)
        return std::nullopt;
    return fmt::format(
        "EndTime is at {} s, but must be at least {} s before the end of the sound at {:.3f} s", endTime,
        insideSound, soundSeconds);
}

// Bounce sections tell notes apart by `lane`, the other kinds by `subLane`. Centre pickups, and
// everything in Freefly, have no zone and so cannot clash through one.
std::optional<int> ChartRules::ZoneOf(const Strum& note, ModeType kind) {
    if (IsPlacedOnCentre(note) || kind == ModeType::Freefly)
        return std::nullopt;
    return kind == ModeType::Bounce ? note.lane : static_cast<int>(note.subLane);
}

// Two strums clash whatever their lanes or sections, even in Freefly, where neither has a zone.
bool ChartRules::ShareZone(const Strum& a, ModeType kindOfA, const Strum& b, ModeType kindOfB) {
    if (IsStrum(a) && IsStrum(b))
        return true;
    const std::optional<int> zone = ZoneOf(a, kindOfA);
    // Two empty optionals compare equal, so without the first test two notes that have no zone
    // would count as sharing one.
    return zone && zone == ZoneOf(b, kindOfB);
}

} // namespace Vornhalt
