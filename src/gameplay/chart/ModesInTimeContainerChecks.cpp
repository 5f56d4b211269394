/*
 * Holds a chart to `ChartRules` as it is read from content. It first requires sections and sorts a
 * list of their kinds and starts, since the rules need them in order, then takes each difficulty's
 * notes in turn. Notes out of order are only warned about and sorted in the chart itself; any
 * other fault ends the reading with an error at the element where it was written.
 */
#include "engine/content/Element.h"
#include "engine/core/Log.h"
#include "gameplay/chart/ChartRules.h"
#include "gameplay/chart/ModesInTimeContainer.h"

#include <fmt/format.h>
#include <numeric>

namespace Vornhalt {
namespace {

using Engine::Element;

// Does not return, so the code after a check can rely on what it checked, such as a list of notes
// that is there.
[[noreturn]] void Break(const Element& place, std::string_view rule, std::string_view text) {
    place.Fail(fmt::format("{} (the rule \"{}\" of charts)", text, rule));
}

/// The notes of one difficulty, with the elements that they were written in.
class WrittenList {
public:
    WrittenList(std::vector<Strum>& notes, const Element& list) : notes(notes), list(list) {
        // Notes and child elements are matched by index, which works only when there are equally
        // many. Otherwise each note is placed at the list as a whole, and a fault names the line
        // of that.
        const bool knowsLines = list.children.size() == notes.size();
        for (std::size_t i = 0; i < notes.size(); ++i)
            places.push_back(knowsLines ? &list.children[i] : &list);
    }

    void Check(const ChartRules::Frame& frame) {
        // Must come before `ChartRules::Check`, which expects notes in order of time.
        if (const std::optional<std::size_t> late = ChartRules::FirstOutOfOrder(notes))
            SortByTime(*places[*late]);
        const auto where = [this](std::size_t note) { return fmt::format("on line {}", places[note]->line); };
        if (const std::optional<ChartRules::Fault> fault = ChartRules::Check(frame, notes, where))
            Break(*places[fault->note], fault->rule, fault->text);
    }

private:
    /// Sorts stably, so that notes at one time keep the order in which they were written.
    void SortByTime(const Element& late) {
        Engine::Log::Warning(
            Engine::ContentError(*late.file, late.line,
                                 fmt::format("this note comes before the one above it; the notes of <{}> are "
                                             "sorted by time (the rule \"order\" of charts)",
                                             list.name))
                .what());
        // Sorts indices instead of notes, so that one order serves both `notes` and `places`:
        // times 1, 3, 2 give the order 0, 2, 1. If only the notes moved, faults would name the
        // wrong lines.
        std::vector<std::size_t> order(notes.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [this](std::size_t i) { return notes[i].time; });
        std::vector<Strum> sorted;
        std::vector<const Element*> sortedPlaces;
        for (const std::size_t i : order) {
            sorted.push_back(notes[i]);
            sortedPlaces.push_back(places[i]);
        }
        // `notes` is a reference, so this replaces the chart's own list.
        notes = std::move(sorted);
        places = std::move(sortedPlaces);
    }

    std::vector<Strum>& notes;
    const Element& list;
    std::vector<const Element*> places;
};

} // namespace

void ModesInTimeContainer::OnRead(const Element& element) {
    const Element* endTime = element.Attribute("EndTime");
    endTimeWritten = (endTime ? *endTime : element).WithText("");
    const Element* sections = element.Child("ModesInTime");
    if (ModesInTime.empty())
        Break(sections ? *sections : element, "sections",
              "a chart has one <Section> or more in <ModesInTime>, each List, Bounce or Freefly");
    std::vector<ChartRules::Section> kinds;
    for (const std::shared_ptr<ModeInTime>& section : ModesInTime)
        kinds.push_back({section->mode.modeType, section->StartAtTime()});
    std::ranges::stable_sort(kinds, {}, &ChartRules::Section::start);
    // The frame only views `kinds`, which must therefore be sorted before this and stay unchanged
    // while the lists are checked.
    const ChartRules::Frame frame{TransitionIntoSongAt.TotalSeconds(), EndTime, kinds};

    const Element* pattern = element.Child("StrumPattern");
    for (int i = 0; i < difficultyCount; ++i) {
        const StrumList& notes = StrumPattern.GetStrums(static_cast<Difficulty>(i));
        // Indexed by the value of `Difficulty`, so the names must stand in the order of the enum,
        // with the beginner's at 3.
        const std::string_view name = Vornhalt::StrumPattern::listNames[i];
        if (!notes)
            Break(pattern ? *pattern : element, "lists",
                  fmt::format("a chart has all four lists of notes, <_beginner>, <_easy>, <_medium> and "
                              "<_hard>, but <{}> is missing; one that the level does not offer may be empty",
                              name));
        const Element* list = pattern ? pattern->Child(name) : nullptr;
        WrittenList(*notes, list ? *list : element).Check(frame);
    }
}

} // namespace Vornhalt
