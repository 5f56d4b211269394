#include "bake/chart/Cue.h"

#include <algorithm>
#include <set>

namespace Bake {
namespace {

bool AreOfOneVoice(const Cue& a, const Cue& b) {
    return a.line == b.line && a.part == b.part;
}

/// Across the zones and back within each bar, from alternate sides.
double WalkingPosition(std::span<const Cue> cues, const Cue& cue, int zones) {
    const int bar = cue.note.tick / ticksPerBar;
    const auto earlier = std::ranges::count_if(cues, [&](const Cue& other) {
        return AreOfOneVoice(cue, other) && other.note.tick / ticksPerBar == bar && other.time < cue.time;
    });
    const int last = zones - 1;
    const int zone = std::abs(static_cast<int>(earlier) % (2 * last) - last);
    return (bar % 2 == 0 ? last - zone : zone) + 0.5;
}

/// Where the cue belongs, from 0 at the left edge of the zones to their number at the right edge.
double IdealPosition(std::span<const Cue> cues, const Cue& cue, int zones) {
    std::set<int> pitches;
    for (const Cue& other : cues)
        if (AreOfOneVoice(cue, other))
            pitches.insert(other.note.pitch);
    if (pitches.size() == 1)
        return WalkingPosition(cues, cue, zones);
    const auto rank = std::distance(pitches.begin(), pitches.find(cue.note.pitch));
    return (static_cast<double>(rank) + 0.5) * zones / static_cast<double>(pitches.size());
}

bool AreNear(const Cue& a, const Cue& b) {
    return std::abs(a.time - b.time) < Room::withinZone - Room::tolerance;
}

bool IsBusy(std::span<const Cue> cues, const Cue& cue, int zone) {
    return std::ranges::any_of(cues, [&](const Cue& other) {
        const bool isHeld = cue.time >= other.time && cue.time <= other.time + other.holdSeconds;
        return std::ranges::count(other.zones, zone) > 0 &&
               (AreNear(cue, other) || (isHeld && zone == other.zones.front()));
    });
}

/// Whether the zone lies to the left of the note before although the tune rises, or the other way round.
bool GoesAgainstTune(std::span<const Cue> cues, const Cue& cue, int zone) {
    if (&cue == cues.data())
        return false;
    const Cue& before = *std::prev(&cue);
    return AreOfOneVoice(cue, before) &&
           (zone - before.zones.front()) * (cue.note.pitch - before.note.pitch) < 0;
}

/// The free zones, the most fitting first.
std::vector<int> FreeZones(std::span<const Cue> cues, const Cue& cue, int zones, double position) {
    constexpr double costOfGoingAgainstTune = 1.5;
    std::vector<int> free;
    for (int zone = 0; zone < zones; ++zone)
        if (!IsBusy(cues, cue, zone))
            free.push_back(zone);
    std::ranges::stable_sort(free, {}, [&](int zone) {
        return std::abs(zone + 0.5 - position) +
               (GoesAgainstTune(cues, cue, zone) ? costOfGoingAgainstTune : 0);
    });
    return free;
}

void UndoDoublesNear(std::span<Cue> cues, const Cue& cue) {
    for (Cue& other : cues)
        if (other.zones.size() > 1 && AreNear(cue, other))
            other.zones.pop_back();
}

} // namespace

void ChooseZones(std::span<Cue> cues) {
    for (Cue& cue : cues) {
        const int zones = ZoneCount(cue.passage->kind);
        if (zones == 1)
            continue;
        const double position = IdealPosition(cues, cue, zones);
        const auto free = [&] { return FreeZones(cues, cue, zones, position); };
        if (cue.zones.empty()) {
            if (free().empty())
                UndoDoublesNear(cues, cue);
            // With no zone free the note stays where it belongs, and the rules will point it out.
            cue.zones = {free().empty() ? static_cast<int>(position) : free().front()};
        }
        if (cue.isDouble && !free().empty())
            cue.zones.push_back(free().back());
    }
}

} // namespace Bake
