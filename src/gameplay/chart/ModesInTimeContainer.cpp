/*
 * Copies a chart, gives its sections their spawn modes, and tells which notes count and which
 * section is in force at a time. Notes pass two filters: `IsInPlay` cuts the list to the played
 * span, and `IsJudged` finds the note's section through `GetModeInTime` to see whether it becomes
 * something to hit. The judged and the unjudged notes therefore add up to `GetTotalMaxEvents`. The
 * comparisons at the end report the first difference by name.
 */
#include "gameplay/chart/ModesInTimeContainer.h"

#include "engine/content/Fields.h"
#include "gameplay/chart/EntityType.h"
#include "gameplay/spawning/SpawnMode.h"

namespace Vornhalt {

ENGINE_REGISTER(ModesInTimeContainer);

void ModesInTimeContainer::Describe(Engine::Fields& fields) {
    fields("TierMode", TierMode);
    fields("PickupSfxDefinition", PickupSfxDefinition);
    fields("ModesInTime", ModesInTime);
    fields("StrumPattern", StrumPattern);
    fields("TransitionIntoSongAt", TransitionIntoSongAt);
    fields("EndTime", EndTime);
    fields("StartTime", StartTime);
}

Ref<ModesInTimeContainer> ModesInTimeContainer::Copy() const {
    const Ref<ModesInTimeContainer> copy = Engine::CreateAsset<ModesInTimeContainer>();
    copy->SetName(Name());
    if (TierMode) {
        // A new container already has a tier mode, so kind and start are written into that one. No
        // spawn mode goes along, and a chart without a tier mode gives a copy with the default
        // one.
        copy->TierMode->mode.modeType = TierMode->mode.modeType;
        copy->TierMode->startTime = TierMode->startTime;
    }
    copy->PickupSfxDefinition = PickupSfxDefinition;
    for (const std::shared_ptr<ModeInTime>& section : ModesInTime)
        copy->ModesInTime.push_back(section->Copy());
    copy->StrumPattern = StrumPattern.Copy();
    copy->TransitionIntoSongAt = TransitionIntoSongAt;
    copy->EndTime = EndTime;
    copy->StartTime = StartTime;
    return copy;
}

void ModesInTimeContainer::Setup(Tovrask::Player& player, Tovrask::GameSession& session,
                                 Ref<TimingWindow::MusicHandler> musicHandler) {
    const auto setUp = [&](ModeSet& mode, bool useTiers) {
        // Read before `Setup`, which may fill in `Spawn`: only a spawn mode made by this call gets
        // the chart as its owner, and one that was there before keeps the owner it has.
        const bool hadSpawn = static_cast<bool>(mode.Spawn);
        mode.Setup(player, session, musicHandler, useTiers);
        if (mode.Spawn && !hadSpawn)
            Own(*mode.Spawn);
    };
    // `TierMode` must be set by now. It is the only one set up with tiers.
    setUp(TierMode->mode, true);
    for (const std::shared_ptr<ModeInTime>& section : ModesInTime)
        setUp(section->mode, false);
}

int ModesInTimeContainer::GetTotalMaxEvents(Difficulty difficulty, double startOfPlay) const {
    return std::ranges::count_if(StrumPattern.Notes(difficulty),
                                 [&](const Strum& note) { return IsInPlay(note, startOfPlay); });
}

int ModesInTimeContainer::GetUnjudgedCount(Difficulty difficulty, double startOfPlay) const {
    return std::ranges::count_if(StrumPattern.Notes(difficulty), [&](const Strum& note) {
        return IsInPlay(note, startOfPlay) && !IsJudged(note);
    });
}

std::vector<Strum> ModesInTimeContainer::GetJudgedNotes(Difficulty difficulty, double startOfPlay) const {
    std::vector<Strum> judged;
    std::ranges::copy_if(StrumPattern.Notes(difficulty), std::back_inserter(judged),
                         [&](const Strum& note) { return IsInPlay(note, startOfPlay) && IsJudged(note); });
    return judged;
}

bool ModesInTimeContainer::IsJudged(const Strum& note) const {
    const bool isStrum = note.type == StrumType::Strum;
    // `GetModeInTime` throws without sections, so a chart that has none is judged as if it were
    // all List.
    const ModeType kind = ModesInTime.empty() ? ModeType::List : GetModeInTime(note.time)->mode.modeType;
    // In flight every note but a strum becomes an air note; elsewhere a jump jumps by itself.
    if (kind == ModeType::Freefly)
        return !isStrum;
    // A strum counts here whatever its `color`. A note of another type with the color 30,
    // `PickupJump`, is not judged in a Bounce section but is in a Freefly one.
    return isStrum || note.color != static_cast<int>(EntityType::PickupJump);
}

bool ModesInTimeContainer::IsInPlay(const Strum& note, double startOfPlay) const {
    // With `StartTime` 0, play from 10 and `EndTime` 60, notes at 10 and at 60 count, and one at
    // 9.9 does not.
    return note.time >= FirstNoteTime(startOfPlay) && note.time <= EndTime;
}

std::shared_ptr<ModeInTime> ModesInTimeContainer::GetModeInTime(double atTime) const {
    if (ModesInTime.empty())
        throw std::out_of_range("The chart \"" + Name() + "\" has no sections");
    // Begins with the earliest section, so that a time before all of them still finds one. With
    // starts at 60, 0 and 30, the time 45 goes from 0 to 30 and passes over 60. Of sections with
    // equal starts that have begun, the later in the list wins.
    std::shared_ptr<ModeInTime> current = std::ranges::min(ModesInTime, {}, &ModeInTime::StartAtTime);
    for (const std::shared_ptr<ModeInTime>& section : ModesInTime)
        if (ModeInTime::StartsBy(section->StartAtTime(), atTime) &&
            section->StartAtTime() >= current->StartAtTime())
            current = section;
    return current;
}

void ModesInTimeContainer::MoveAllModesInTime(double offset) {
    for (const std::shared_ptr<ModeInTime>& section : ModesInTime)
        section->SetStartAtTime(section->StartAtTime() + offset);
}

std::optional<std::string> ModesInTimeContainer::IsEqualTo(Ref<ModesInTimeContainer> other) const {
    if (!other)
        return "other " + ToString() + " is null";
    // Times are compared exactly, so even a rounding difference makes two charts differ.
    if (other->StartTime != StartTime)
        return "StartTime";
    if (other->EndTime != EndTime)
        return "EndTime";
    if (other->TransitionIntoSongAt.TotalSeconds() != TransitionIntoSongAt.TotalSeconds())
        return "TransitionIntoSongAt";
    // Qualified because inside this class the plain name means the member, not the type.
    if (const auto difference = Vornhalt::StrumPattern::IsEqual(other->StrumPattern, StrumPattern))
        return "StrumPatterns " + *difference;
    if (const auto difference = IsEqual(other->ModesInTime, ModesInTime))
        return "ModesInTime " + *difference;
    if (const auto difference = ModeInTime::IsEqual(other->TierMode.get(), TierMode.get()))
        return "TierMode " + *difference;
    return std::nullopt;
}

std::optional<std::string> ModesInTimeContainer::IsEqual(const Sections& a, const Sections& b) {
    if (a.size() != b.size())
        return "Count";
    // Compared by position: the same sections in another order count as different.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (const auto difference = ModeInTime::IsEqual(a[i].get(), b[i].get()))
            return "ModeInTime " + *difference;
    return std::nullopt;
}

int ModesInTimeContainer::SortByTime(const ModeInTime& a, const ModeInTime& b) {
    // Each comparison gives 0 or 1: starts of 2 and 5 give 0 - 1 = -1.
    return (a.StartAtTime() > b.StartAtTime()) - (a.StartAtTime() < b.StartAtTime());
}

double ModesInTimeContainer::RoundToBeat(double time, double secondsPerBeat) {
    // With 0.5 s a beat, 1.3 s is 2.6 beats, which rounds to 3 and gives 1.5 s; 1.25 s is 2.5
    // beats, which goes to 2 and gives 1 s. `secondsPerBeat` must not be 0.
    return Engine::Round(static_cast<float>(time) / static_cast<float>(secondsPerBeat)) * secondsPerBeat;
}

} // namespace Vornhalt
