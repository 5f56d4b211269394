/*
 * Generates the track entities of one section in passes. Each pass moves the shared horizons
 * forward, cuts them to the section's end, adds notes and then beat lines, sorts the result and
 * stores the horizons for the next pass. The span that a pass returns views `generatedTrack`,
 * which the next pass or `Cleanup` empties. `spawnSettings` must be set before the first pass,
 * because the passes dereference it.
 */
#include "gameplay/spawning/generators/GeneratorSettings.h"

#include "engine/content/Fields.h"
#include "engine/math/Scalar.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/pickups/Pickup.h"

#include <algorithm>

namespace Vornhalt {
namespace {

constexpr double fallbackSecondsPerBeat = 0.333f;

/// A beat's length is only a float, so one that is meant to be at the time may lie just before it.
int FirstBeatFrom(double time, double secondsPerBeat) {
    // Counted in beats, not seconds. With beats of 0.5 s, a time of 2.0004 gives 4.0008 - 0.001,
    // which rounds up to 4, so the beat at 2.0 is still found.
    constexpr double tolerance = 1e-3;
    return Engine::CeilToInt(time / secondsPerBeat - tolerance);
}

} // namespace

PickupResult GeneratorSettings::GetIsPickupTypeGood(EntityType type) {
    return Pickup::IsPickup(type) ? PickupResult::MatchWithTap : PickupResult::Neutral;
}

void GeneratorSettings::Describe(Engine::Fields& fields) {
    fields("spawnSettingsSingleplayer", spawnSettingsSingleplayer);
    fields("spawnSettingsMultiplayer", spawnSettingsMultiplayer);
}

void GeneratorSettings::SetIsSingleplayer(bool isSingleplayer) {
    spawnSettings = isSingleplayer ? spawnSettingsSingleplayer : spawnSettingsMultiplayer;
}

void GeneratorSettings::SetTimeSpan(double startTime, double modeLength, bool isLastSection) {
    modeStartsAtTime = startTime;
    modeEndsAtTime = startTime + modeLength;
    includesEnd = isLastSection;
    isExhausted = false;
}

void GeneratorSettings::Cleanup() {
    generatedTrack.clear();
}

std::span<const TrackEntity> GeneratorSettings::GenerateIfNeeded(GenerationTimeData& spawnData,
                                                                 const GenerationPass& pass) {
    generatedTrack.clear();
    if (isExhausted)
        return {};
    spawnData.MoveGenerationForward(pass.now, *spawnSettings);
    // The horizon with the shortest lead decides. With leads of 3, 1 and 5 and an end at 20, the
    // section is exhausted once `now` exceeds 19; this pass still generates what is left.
    isExhausted = spawnData.ClampCurrentGeneratedTo(modeEndsAtTime);
    GenerateSection(spawnData, pass);
    GenerateBeatLines(spawnData, pass);
    // Beat lines were appended after the notes, so the two must be merged. The sort is not stable:
    // entities with equal times come in no fixed order.
    std::ranges::sort(generatedTrack, SortByTime);
    spawnData.CompleteGeneration();
    return generatedTrack;
}

bool GeneratorSettings::IsBeyondSection(double time) const {
    // A section that is not the last judges its end by the same `StartsBy` test that
    // `GenerateSection` applies to a start, so a note near a shared boundary is not taken by both
    // sections.
    return includesEnd ? time >= modeEndsAtTime + ModeInTime::boundaryTolerance
                       : ModeInTime::StartsBy(modeEndsAtTime, time);
}

void GeneratorSettings::GenerateSection(GenerationTimeData& spawnData, const GenerationPass& pass) {
    // `nextNote` is shared between sections. A note that stops the loop stays for a later pass or
    // the next section, while one before the section's start or before `firstNoteTime` is passed
    // over without an entity.
    for (; spawnData.nextNote < pass.notes.size(); ++spawnData.nextNote) {
        const Strum& note = pass.notes[spawnData.nextNote];
        if (note.time > spawnData.currentGeneratedPickup + ModeInTime::boundaryTolerance ||
            IsBeyondSection(note.time))
            return;
        if (ModeInTime::StartsBy(modeStartsAtTime, note.time) && note.time >= pass.firstNoteTime)
            GenerateNote(note, pass.yOffset);
    }
}

void GeneratorSettings::GenerateBeatLines(const GenerationTimeData& spawnData, const GenerationPass& pass) {
    const double secondsPerBeat = pass.secondsPerBeat > 0 ? pass.secondsPerBeat : fallbackSecondsPerBeat;
    const double lingering = spawnSettings->removalOffsetBeatline;
    // Lines that would already be due for removal are left out: at 10 with a lingering time of 1,
    // the first is at about 9.
    const double from = std::max(
        {spawnData.lastGeneratedBeatline, modeStartsAtTime, pass.firstNoteTime, pass.now - lingering});
    // The end is exclusive and rounded like the start, so passes neither repeat nor skip a line.
    // With beats of 0.5 s and a horizon of 2.0, this pass stops at beat 3 and the next begins with
    // beat 4.
    const int end = FirstBeatFrom(spawnData.currentGeneratedBeatline, secondsPerBeat);
    for (int beat = FirstBeatFrom(from, secondsPerBeat); beat < end; ++beat)
        generatedTrack.push_back({.time = beat * secondsPerBeat,
                                  .type = EntityType::Beatline,
                                  .removalOffset = lingering,
                                  .modeType = modeType});
}

TrackEntity& GeneratorSettings::AddPickup(const Strum& note, EntityType type) {
    // The reference holds only until `generatedTrack` grows again, so callers must adjust the
    // entity at once.
    return generatedTrack.emplace_back(TrackEntity{.scaleX = 1,
                                                   .time = note.time,
                                                   .type = type,
                                                   .removalOffset = spawnSettings->removalOffsetPickup,
                                                   .starPickupData = note.starData,
                                                   .modeType = modeType});
}

TrackEntity& GeneratorSettings::AddLanePickup(const Strum& note, float x) {
    TrackEntity& entity = AddPickup(note, static_cast<EntityType>(note.color));
    entity.x = Pickup::IsTurnType(entity.type) ? 0 : x;
    entity.lane = note.lane;
    return entity;
}

void GeneratorSettings::AddStrum(const Strum& strum, float x, float yOffset) {
    const bool isHold = strum.length != 0;
    TrackEntity entity{.x = isHold ? x : 0,
                       .y = isHold ? 0 : yOffset,
                       .lane = strum.lane,
                       .time = strum.time,
                       .type = isHold ? EntityType::PickupStrumHold : EntityType::PickupStrum,
                       .removalOffset = spawnSettings->removalOffsetPickup + strum.length,
                       .length = strum.length,
                       .Sublane = strum.subLane,
                       .modeType = modeType};
    generatedTrack.push_back(entity);
    if (!isHold)
        return;
    entity.type = EntityType::PickupStrumEnd;
    // A hold at 12 with a length of 2 and a pickup offset of 1 has its head at 12, which stays
    // until 15, and its end at 14.
    entity.time += strum.length;
    entity.length = 0;
    generatedTrack.push_back(entity);
}

} // namespace Vornhalt
