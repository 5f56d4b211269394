/*
 * Answers questions about a finished chart, such as which section holds at a given time, and
 * writes it as XML. The look-ups rely on sections in order of their start. The functions at the
 * end tie each kind of section to its name, its number of zones and the colours of its pickups.
 */
#include "bake/chart/Chart.h"

#include <algorithm>

namespace Bake {
namespace {

std::string NoteXml(const ChartNote& note) {
    std::string xml = fmt::format(R"(      <Note time="{:.6f}" lane="{}" subLane="Lane{}" )", note.time,
                                  note.lane, note.subLane);
    // The colour goes out as its number, so renumbering EntityType would change the meaning of
    // charts already written.
    xml += note.IsStrum() ? fmt::format(R"(type="Strum" length="{:.6f}")", note.length)
                          : fmt::format(R"(type="Pickup" color="{}")", static_cast<int>(note.color));
    if (note.starSet == 0)
        return xml + "/>\n";
    return xml + fmt::format("><starData SetID=\"{}\" IsLastInSet=\"{}\"/></Note>\n", note.starSet,
                             note.isLastInSet);
}

} // namespace

// Adding the number of faces keeps the remainder from going negative: a left turn from face 0
// gives (0 - 1 + 3) % 3 = 2. Other notes leave the lane as it is.
int ChartNote::LaneAfter() const {
    const int turn = (color == EntityType::PickupTurnRight) - (color == EntityType::PickupTurnLeft);
    return (lane + turn + tunnelFaces) % tunnelFaces;
}

// With starts at 0, 10 and 20, a time of 10 finds 20 as the next start and gives index 1. The
// tolerance lets a time just under 10 count as 10; a time before the first section gives 0.
std::size_t Chart::SectionAt(double time) const {
    const auto next = std::ranges::upper_bound(sections, time + Room::tolerance, {}, &ChartSection::start);
    return next == sections.begin() ? 0 : next - sections.begin() - 1;
}

double Chart::EndOfSection(std::size_t index) const {
    return index + 1 < sections.size() ? sections[index + 1].start : endTime;
}

std::string Chart::ToXml() const {
    std::string xml = fmt::format("<ModesInTimeContainer StartTime=\"0\" EndTime=\"{:.6f}\" "
                                  "TransitionIntoSongAt=\"0\">\n  <ModesInTime>\n",
                                  endTime);
    for (const ChartSection& section : sections)
        xml += fmt::format("    <Section startTime=\"{:.6f}\"><mode modeType=\"{}\"/></Section>\n",
                           section.start, KindName(section.kind));
    xml += "  </ModesInTime>\n  <StrumPattern>\n";
    for (std::size_t level = 0; level < levels.size(); ++level) {
        xml += fmt::format("    <_{}>\n", levelNames[level]);
        for (const ChartNote& note : levels[level])
            xml += NoteXml(note);
        xml += fmt::format("    </_{}>\n", levelNames[level]);
    }
    return xml + "  </StrumPattern>\n</ModesInTimeContainer>\n";
}

std::string_view KindName(ModeType kind) {
    return kind == ModeType::List ? "List" : kind == ModeType::Bounce ? "Bounce" : "Freefly";
}

int ZoneCount(ModeType kind) {
    return kind == ModeType::List ? 3 : kind == ModeType::Bounce ? 4 : 1;
}

// A zone past the fourth throws, through `at`.
EntityType ZoneColor(int zone, bool isStar) {
    using enum EntityType;
    constexpr std::array plain{FieldLeft, FieldMiddle, FieldRight, FieldFarRight};
    constexpr std::array stars{PickupLeft, PickupDown, PickupRight, PickupUp};
    return (isStar ? stars : plain).at(zone);
}

// The time runs to the end of the last note, hold included: 9 notes from second 1 to second 4 give
// 3.
double NotesPerSecond(std::span<const ChartNote> notes) {
    return notes.size() < 2 ? 0
                            : static_cast<double>(notes.size()) / (notes.back().End() - notes.front().time);
}

} // namespace Bake
