#include "bake/chart/Charter.h"

#include "bake/chart/Cue.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Bake {
namespace {

/// Marks the last note of each star set.
void CloseStarSets(std::vector<ChartNote>& notes) {
    std::set<int> closed{0};
    for (auto note = notes.rbegin(); note != notes.rend(); ++note)
        note->isLastInSet = closed.insert(note->starSet).second;
}

/// Steps of a mask that take an onset if there is one, and steps that insist on one.
constexpr std::string_view optionalSteps = "onds";
constexpr std::string_view requiredSteps = "xh1234";

/// A note of the music that is at least this long is held where the mask allows.
constexpr double longNoteSeconds = 0.7;
/// A hold ends this much before its sound, for the finger to reach the next note.
constexpr int liftTicks = ticksPerBeat / 2;
constexpr double shortestHoldSeconds = 0.3;

/// A section starts a moment before its first beat, so that no rounding hands a note on that beat to the
/// section before.
double SectionStart(const Score& score, const Passage& passage) {
    constexpr double leadSeconds = 0.001;
    return std::max(0.0, score.Seconds(passage.ticks.start) - leadSeconds);
}

/// Seconds that are kept free of notes; one may lie on either edge.
struct Clearing {
    double start, end;
};

std::vector<Clearing> FindClearings(const Score& score, const std::vector<Passage>& passages) {
    std::vector<Clearing> clearings{{-1, Room::beforeFirstNote}};
    ModeType kind = passages.front().kind;
    for (const Passage& passage : passages) {
        const double start = SectionStart(score, passage);
        if (std::exchange(kind, passage.kind) != passage.kind)
            clearings.push_back({start - Room::beforeChangeOfKind, start});
        for (const auto& [tick, color] : passage.manoeuvres) {
            const double time = score.Seconds(tick);
            if (color == EntityType::PickupJump)
                clearings.push_back(
                    {score.Seconds(std::max(0, tick - liftTicks)), score.Seconds(tick + ticksPerBeat)});
            else
                clearings.push_back({time - Room::aroundTurn, time + Room::aroundTurn});
        }
    }
    return clearings;
}

/// Charts one difficulty.
class LevelCharter {
public:
    LevelCharter(const Score& score, const std::vector<Passage>& passages)
        : score(score), passages(passages), clearings(FindClearings(score, passages)) {}

    std::vector<ChartNote> Make(std::size_t level) {
        for (const Passage& passage : passages) {
            if (passage.opensSection)
                cuesBeforeSection = cues.size();
            for (const Step& step : passage.lines[level].mask)
                Pick(passage, passage.lines[level], step);
            starSetsBefore += static_cast<int>(passage.starSets.size());
        }
        ChooseZones(cues);

        std::vector<ChartNote> notes;
        int face = 0;
        for (const Passage& passage : passages)
            AddNotes(notes, passage, face);
        CloseStarSets(notes);
        return notes;
    }

private:
    void Pick(const Passage& passage, const ChartLine& line, const Step& step) {
        const bool isOptional = optionalSteps.find(step.symbol) != std::string_view::npos;
        if (!isOptional && requiredSteps.find(step.symbol) == std::string_view::npos)
            step.place.Fail("unknown mask step \"{}\"", step.symbol);
        const auto part =
            std::ranges::find_if(line.parts, [&](const Part* each) { return OnsetAt(*each, step.tick); });
        if (part == line.parts.end()) {
            const int tick = step.tick - passage.ticks.start;
            if (!isOptional)
                line.place.Fail("rule \"onset\": {} starts no note at {}:{:g}",
                                line.parts.front()->instrument.name, tick / ticksPerBar + 1,
                                1 + static_cast<double>(tick % ticksPerBar) / ticksPerBeat);
            return;
        }

        Cue cue{&passage, &line, *part, *OnsetAt(**part, step.tick), score.Seconds(step.tick)};
        if (IsCleared(cue.time) || (isOptional && step.tick < fingerFreeAt))
            return;
        cues.push_back(Shaped(std::move(cue), step));
    }

    Cue Shaped(Cue cue, const Step& step) {
        const ModeType kind = cue.passage->kind;
        const bool opensTunnel = kind == ModeType::List && cues.size() == cuesBeforeSection;
        const bool mayHold =
            (step.symbol == 'n' || step.symbol == 'd') && kind != ModeType::Freefly && !opensTunnel;
        if (step.symbol == 'h')
            Hold(cue, step.length);
        else if (mayHold && score.Seconds(cue.note.length) >= longNoteSeconds)
            Hold(cue, cue.note.length);

        cue.isStrum = step.symbol == 's' || cue.holdSeconds > 0;
        cue.starSet = cue.isStrum ? 0 : StarSetAt(*cue.passage, step.tick);
        cue.isDouble = step.symbol == 'd' && StarSetAt(*cue.passage, step.tick) == 0;
        if (cue.isStrum && kind == ModeType::List)
            cue.zones = {middleZone};
        if (step.symbol >= '1' && step.symbol <= '4') {
            const int zone = cue.line->place.Integer({&step.symbol, 1}, 1, ZoneCount(kind));
            cue.zones = {zone - 1};
        }
        return cue;
    }

    /// A hold stops short of a clearing, and is a tap when too little of it is left.
    void Hold(Cue& cue, int ticks) {
        const int lastTick = cue.note.tick + std::max(0, ticks - liftTicks);
        double end = score.Seconds(lastTick);
        for (const Clearing& clearing : clearings)
            if (clearing.start > cue.time - Room::tolerance)
                end = std::min(end, clearing.start);
        if (end - cue.time < shortestHoldSeconds)
            return;
        cue.holdSeconds = end - cue.time;
        fingerFreeAt = cue.note.tick + ticks;
    }

    bool IsCleared(double time) const {
        return std::ranges::any_of(clearings, [&](const Clearing& clearing) {
            return time > clearing.start + Room::tolerance && time < clearing.end - Room::tolerance;
        });
    }

    int StarSetAt(const Passage& passage, int tick) const {
        int set = starSetsBefore;
        for (const auto& [start, end] : passage.starSets) {
            ++set;
            if (tick >= start && tick < end)
                return set;
        }
        return 0;
    }

    /// `face` is the side of the tunnel that the ship is on, which each turn changes.
    void AddNotes(std::vector<ChartNote>& notes, const Passage& passage, int& face) const {
        std::vector<ChartNote> added;
        for (const auto& [tick, color] : passage.manoeuvres)
            added.push_back({.time = score.Seconds(tick),
                             .color = color,
                             .lane = jumpLane,
                             .subLane = middleZone,
                             .place = passage.place});
        for (const Cue& cue : cues)
            if (cue.passage == &passage)
                AddCue(added, cue);
        std::ranges::stable_sort(added, {}, &ChartNote::time);

        if (passage.kind != ModeType::List)
            face = 0;
        for (ChartNote& note : added) {
            if (passage.kind == ModeType::List) {
                note.lane = face;
                face = note.LaneAfter();
            }
            notes.push_back(std::move(note));
        }
    }

    static void AddCue(std::vector<ChartNote>& notes, const Cue& cue) {
        ChartNote note{
            .time = cue.time, .length = cue.holdSeconds, .starSet = cue.starSet, .place = cue.line->place};
        if (cue.passage->kind == ModeType::Freefly) {
            note.color = cue.isStrum ? EntityType::None : EntityType::PickupAir;
            notes.push_back(note);
            return;
        }
        for (const int zone : cue.zones) {
            const bool isStrum = cue.isStrum && zone == cue.zones.front();
            (cue.passage->kind == ModeType::List ? note.subLane : note.lane) = zone;
            note.color = isStrum ? EntityType::None : ZoneColor(zone, cue.starSet > 0);
            note.length = isStrum ? cue.holdSeconds : 0;
            notes.push_back(note);
        }
    }

    const Score& score;
    const std::vector<Passage>& passages;
    std::vector<Clearing> clearings;
    std::vector<Cue> cues;
    std::size_t cuesBeforeSection = 0;
    int starSetsBefore = 0;
    /// The tick at which the last hold leaves room for a note that the mask does not insist on.
    int fingerFreeAt = 0;
};

/// Drops the air notes that the ship could not reach yet, or no longer, and ends the star sets that lost
/// their last.
void LeaveRoomInFlight(const Chart& chart, std::vector<ChartNote>& notes) {
    std::erase_if(notes, [&chart](const ChartNote& note) {
        const std::size_t section = chart.SectionAt(note.time);
        return chart.sections[section].kind == ModeType::Freefly &&
               (note.time - chart.sections[section].start < Room::intoFlight - Room::tolerance ||
                chart.EndOfSection(section) - note.time < Room::outOfFlight - Room::tolerance);
    });
    CloseStarSets(notes);
}

} // namespace

Chart MakeChart(const Score& score) {
    const std::vector<Passage> passages = ReadPassages(score);
    Chart chart{.endTime = score.ClipSeconds() - 2 * Room::afterEnd,
                .clipSeconds = score.ClipSeconds(),
                .secondsPerBeat = score.Seconds(ticksPerBeat)};
    for (const Passage& passage : passages)
        if (passage.opensSection)
            chart.sections.push_back({passage.kind, SectionStart(score, passage), passage.place});
    for (std::size_t level = 0; level < levelNames.size(); ++level) {
        chart.levels[level] = LevelCharter(score, passages).Make(level);
        LeaveRoomInFlight(chart, chart.levels[level]);
    }
    return chart;
}

} // namespace Bake
