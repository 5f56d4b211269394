#include "gameplay/chart/ChartRules.h"

#include "engine/content/Element.h"
#include "engine/core/Log.h"
#include "gameplay/chart/EntityType.h"
#include "gameplay/chart/ModesInTimeContainer.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>
#include <optional>

namespace Vornhalt {
namespace {

using Engine::Element;

constexpr double tolerance = ChartRules::tolerance;
/// The key that all strum notes share, whatever their zone.
constexpr int strumKey = -1;
/// In the order of `Difficulty`.
constexpr std::string_view listNames[difficultyCount] = {"_easy", "_medium", "_hard", "_beginner"};

[[noreturn]] void Break(const Element& place, std::string_view rule, std::string_view text) {
    place.Fail(fmt::format("{} (the rule \"{}\" of charts)", text, rule));
}

bool IsHold(const Strum& note) {
    return note.type == StrumType::Strum && note.length > 0;
}

bool IsPlacedOnCentre(const Strum& note) {
    const auto entity = static_cast<EntityType>(note.color);
    return note.type != StrumType::Strum &&
           (entity == EntityType::PickupTurnLeft || entity == EntityType::PickupTurnRight ||
            entity == EntityType::PickupJump);
}

/// The notes of one difficulty, with the elements that they were written in.
class ListRules {
public:
    ListRules(const ModesInTimeContainer& chart, std::vector<Strum>& notes, const Element& list)
        : chart(chart), notes(notes), list(list) {
        const bool knowsLines = list.children.size() == notes.size();
        for (std::size_t i = 0; i < notes.size(); ++i)
            places.push_back(knowsLines ? &list.children[i] : &list);
    }

    void Check() {
        SortByTime();
        const double start = chart.TransitionIntoSongAt.TotalSeconds();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const Strum& note = notes[i];
            if (note.time < start + ChartRules::leadIn - tolerance)
                Break(*places[i], "lead-in",
                      fmt::format("a note lies {} s or more after the start of play at {} s, not at {} s",
                                  ChartRules::leadIn, start, note.time));
            if (note.time + note.length > chart.EndTime - ChartRules::leadOut + tolerance)
                Break(*places[i], "lead-out",
                      fmt::format("a note ends {} s or more before EndTime {} s, not at {} s",
                                  ChartRules::leadOut, chart.EndTime, note.time + note.length));
            for (std::size_t j = i + 1; j < notes.size() && !IsClear(note, notes[j]); ++j)
                CheckPair(i, j);
        }
    }

private:
    /// Sorts stably, so that notes at one time keep the order in which they were written.
    void SortByTime() {
        const auto late =
            std::ranges::adjacent_find(notes, [](const Strum& a, const Strum& b) { return a.time > b.time; });
        if (late == notes.end())
            return;
        const Element& place = *places[late - notes.begin() + 1];
        Engine::Log::Warning(
            Engine::ContentError(*place.file, place.line,
                                 fmt::format("this note comes before the one above it; the notes of <{}> are "
                                             "sorted by time (the rule \"order\" of charts)",
                                             list.name))
                .what());
        std::vector<std::size_t> order(notes.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [this](std::size_t i) { return notes[i].time; });
        std::vector<Strum> sorted;
        std::vector<const Element*> sortedPlaces;
        for (const std::size_t i : order) {
            sorted.push_back(notes[i]);
            sortedPlaces.push_back(places[i]);
        }
        notes = std::move(sorted);
        places = std::move(sortedPlaces);
    }

    /// Where the note is played: its zone, or the key of all strums; none for turns, jumps and flight.
    std::optional<int> KeyOf(const Strum& note) const {
        const ModeType kind = chart.GetModeInTime(static_cast<float>(note.time))->mode.modeType;
        if (IsPlacedOnCentre(note) || kind == ModeType::Freefly)
            return std::nullopt;
        if (note.type == StrumType::Strum)
            return strumKey;
        return kind == ModeType::Bounce ? note.lane : static_cast<int>(note.subLane);
    }

    /// Whether `later`, and so every note after it, is far enough from `note` to need no look.
    static bool IsClear(const Strum& note, const Strum& later) {
        return later.time - note.time >= ChartRules::withinZone && later.time >= note.time + note.length;
    }

    void CheckPair(std::size_t first, std::size_t second) const {
        const Strum &note = notes[first], &later = notes[second];
        const std::optional<int> key = KeyOf(note);
        if (!key || key != KeyOf(later))
            return;
        const Element& place = *places[second];
        const std::string zone = *key == strumKey ? "strums" : fmt::format("notes of zone {}", *key);
        if (IsHold(note) && later.time < note.time + note.length - tolerance)
            Break(place, "hold-overlap",
                  fmt::format("no note of its zone lies under a hold, but this one, at {} s, is under the "
                              "hold from {} s to {} s on line {}",
                              later.time, note.time, note.time + note.length, places[first]->line));
        if (later.time - note.time < ChartRules::withinZone - tolerance)
            Break(place, "same-zone",
                  fmt::format(
                      "{} lie {} s apart, but this one, at {} s, is {:.3f} s after the one on line {}", zone,
                      ChartRules::withinZone, later.time, later.time - note.time, places[first]->line));
    }

    const ModesInTimeContainer& chart;
    std::vector<Strum>& notes;
    const Element& list;
    std::vector<const Element*> places;
};

} // namespace

void ChartRules::Check(ModesInTimeContainer& chart, const Element& written) {
    const Element* sections = written.Child("ModesInTime");
    if (chart.ModesInTime.empty())
        Break(sections ? *sections : written, "sections",
              "a chart has one <Section> or more in <ModesInTime>, each List, Bounce or Freefly");
    const Element* pattern = written.Child("StrumPattern");
    for (int i = 0; i < difficultyCount; ++i) {
        const StrumList& notes = chart.StrumPattern.GetStrums(static_cast<Difficulty>(i));
        const Element* list = pattern ? pattern->Child(listNames[i]) : nullptr;
        if (!notes)
            Break(pattern ? *pattern : written, "lists",
                  fmt::format("a chart has all four lists of notes, <_beginner>, <_easy>, <_medium> and "
                              "<_hard>, but <{}> is missing; one that the level does not offer may be empty",
                              listNames[i]));
        ListRules(chart, *notes, list ? *list : written).Check();
    }
}

} // namespace Vornhalt
