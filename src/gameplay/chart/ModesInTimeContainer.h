#pragma once

#include "audio/PickupSfxDefinition.h"
#include "engine/content/Asset.h"
#include "engine/content/Element.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/chart/StrumPattern.h"

#include <algorithm>
#include <limits>

namespace Vornhalt {

/// A song's chart: its notes for each difficulty and its sections. Each player plays a copy.
class ModesInTimeContainer final : public Engine::Asset {
public:
    using Sections = std::vector<std::shared_ptr<ModeInTime>>;

    void Describe(Engine::Fields& fields) override;
    /// Holds the notes to the rules of every chart (`ChartRules`), and sorts those out of order.
    void OnRead(const Engine::Element& element) override;

    /// Whether `EndTime` was written; otherwise the song ends with its sound.
    bool HasEndTime() const { return EndTime != std::numeric_limits<double>::max(); }
    /// Where `EndTime` was written, or else the chart's element; nowhere in a chart made at run time.
    const Engine::Element& EndTimeWritten() const { return endTimeWritten; }

    /// Whether every difficulty has its list of notes.
    bool IsValid() const { return StrumPattern.IsValid(); }

    /// A chart with notes and sections of its own, for the caller to give an owner or destroy.
    Ref<ModesInTimeContainer> Copy() const;
    /// Gives each section of a copy the spawn mode that plays it for this player. They go when the copy goes.
    void Setup(Tovrask::Player& player, Tovrask::GameSession& session,
               Ref<TimingWindow::MusicHandler> musicHandler);

    /// The first note time that counts when play starts at `startOfPlay` (seconds of the song): a note
    /// before it is neither placed nor counted.
    double FirstNoteTime(double startOfPlay) const { return std::max(StartTime, startOfPlay); }
    /// How many notes lie from `FirstNoteTime` to `EndTime`, both included.
    int GetTotalMaxEvents(Difficulty difficulty, double startOfPlay = 0) const;
    /// How many of those no one judges, by what they become in their sections: jumps, which the ship plays
    /// by itself, and strums in flight, which are not placed.
    int GetUnjudgedCount(Difficulty difficulty, double startOfPlay = 0) const;
    /// The others, which are hit or missed, in order of time: what a perfect play plays.
    std::vector<Strum> GetJudgedNotes(Difficulty difficulty, double startOfPlay = 0) const;
    const Vornhalt::StrumPattern& GetStrumPattern() const { return StrumPattern; }
    /// The section in force, or the earliest when none has started. Throws when there are none.
    std::shared_ptr<ModeInTime> GetModeInTime(double atTime) const;

    /// A start that would fall below 0 becomes 0.
    void MoveAllModesInTime(double offset);
    void MoveAllStrumsInTime(double offset) { StrumPattern.OffsetAllStrumsInTime(offset); }

    /// None when they match, or else the first difference.
    std::optional<std::string> IsEqualTo(Ref<ModesInTimeContainer> other) const;
    static std::optional<std::string> IsEqual(const Sections& a, const Sections& b);

    /// -1, 0 or 1 as `a` starts earlier, at the same time or later.
    static int SortByTime(const ModeInTime& a, const ModeInTime& b);
    /// The time of the nearest beat; halves go to the even one.
    static double RoundToBeat(double time, double secondsPerBeat);

    /// Set up like the other sections, but not part of the played sequence.
    std::shared_ptr<ModeInTime> TierMode = std::make_shared<ModeInTime>();
    Vornhalt::PickupSfxDefinition PickupSfxDefinition;
    /// In any order.
    Sections ModesInTime;
    Vornhalt::StrumPattern StrumPattern;
    /// The song time at which play starts.
    TimeField TransitionIntoSongAt;
    /// The last and the first note time that count. The song also ends at `EndTime`.
    double EndTime = std::numeric_limits<double>::max();
    double StartTime = 0;

private:
    /// From `FirstNoteTime` to `EndTime`, both included.
    bool IsInPlay(const Strum& note, double startOfPlay) const;
    /// Whether the note becomes one that is hit or missed in the section that it lies in.
    bool IsJudged(const Strum& note) const;

    Engine::Element endTimeWritten;
};

} // namespace Vornhalt
