#pragma once

#include "gameplay/chart/Strum.h"
#include "gameplay/chart/TrackEntity.h"
#include "gameplay/spawning/generators/GenerationTimeData.h"
#include "gameplay/spawning/generators/GeneratorSpawnSettings.h"

#include <limits>
#include <span>

namespace Vornhalt {

/// What it means for the ship to touch a pickup.
enum class PickupResult { Good, Bad, Neutral, MatchWithTap };

/// What a generator needs to know of the song and of the player for whom it generates.
struct GenerationPass {
    double now = 0;
    float secondsPerBeat = 0;
    /// Those of the player's difficulty, in order of time.
    std::span<const Strum> notes;
    /// That of the chart at the start of play: no note nor beat line lies before it.
    double firstNoteTime = 0;
    /// The height of the track's centre line above the pickups.
    float yOffset = 0;
};

/// Turns the notes and beats of one section into track entities, a little ahead of the song. Each section of
/// each player has a clone of its own.
class GeneratorSettings : public PRDataAsset {
public:
    static PickupResult GetIsPickupTypeGood(EntityType type);
    /// Whether `a` is the earlier.
    static bool SortByTime(const TrackEntity& a, const TrackEntity& b) { return a.time < b.time; }

    void Describe(Engine::Fields& fields) override;

    /// How the ship is steered in its sections.
    virtual Vornhalt::SteerMode SteerMode() const { return SteerMode::Roll; }

    /// Chooses `spawnSettings`.
    void SetIsSingleplayer(bool isSingleplayer);
    void SetModeType(ModeType type) { modeType = type; }
    /// A note at the very end is left to the section that starts there, unless this one is the last.
    void SetTimeSpan(double startTime, double modeLength, bool isLastSection = true);
    /// Empties its output.
    void Cleanup();

    /// What has come within the horizons since the pass before, in order of time. Valid until the next pass.
    std::span<const TrackEntity> GenerateIfNeeded(GenerationTimeData& spawnData, const GenerationPass& pass);
    std::span<const TrackEntity> GeneratedTrack() const { return generatedTrack; }

    /// The settings in use.
    Ref<GeneratorSpawnSettings> spawnSettings;
    ModeType modeType = ModeType::List;
    /// It has generated up to the end of its section.
    bool isExhausted = false;

protected:
    /// Adds the entities of one note.
    virtual void GenerateNote(const Strum& /*note*/, float /*yOffset*/) {}

    /// An entity at the note's time and in its star set, but in no lane yet.
    TrackEntity& AddPickup(const Strum& note, EntityType type);
    /// The entity that the note's colour names, that far to the side unless it is a turn.
    TrackEntity& AddLanePickup(const Strum& note, float x);
    /// A tap on the centre line, or the head and the end of a hold that far to the side.
    void AddStrum(const Strum& strum, float x, float yOffset);

private:
    bool IsBeyondSection(double time) const;
    void GenerateSection(GenerationTimeData& spawnData, const GenerationPass& pass);
    void GenerateBeatLines(const GenerationTimeData& spawnData, const GenerationPass& pass);

    Ref<GeneratorSpawnSettings> spawnSettingsSingleplayer;
    Ref<GeneratorSpawnSettings> spawnSettingsMultiplayer;
    std::vector<TrackEntity> generatedTrack;
    double modeStartsAtTime = 0;
    double modeEndsAtTime = std::numeric_limits<double>::max();
    bool includesEnd = true;
};

} // namespace Vornhalt
