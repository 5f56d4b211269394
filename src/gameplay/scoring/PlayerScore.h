#pragma once

#include "engine/core/Enum.h"
#include "gameplay/scoring/Judgement.h"
#include "gameplay/scoring/PlayerLevelPump.h"

#include <map>
#include <optional>
#include <span>
#include <string>

namespace Vornhalt {

class Pickup;
class PlayerHUD;
class ScoreDefinition;
struct LevelScores;
struct Strum;

namespace Tovrask {
class Player;
}

/// The fields of the HUD, as bits.
enum class HUDComponentFlag { None = 0, Score = 1, Feedback = 2, Chain = 4, Streak = 8, All = 127 };
ENGINE_FLAGS(HUDComponentFlag);

/// One player's result in the song being played: judgements, points, streaks and counts. It writes them to
/// the player's HUD, which it outlives.
class PlayerScore : public Engine::Tracked {
public:
    /// What happened in one second of the song.
    struct HeatmapPickup {
        /// Of the first pickup counted in it.
        double pickupSongTime = 0;
        int misses = 0;
        int hits = 0;
    };

    /// The song time of an event without a pickup, such as hitting an obstacle.
    static constexpr double noPickupTime = -1;

    PlayerScore();
    PlayerScore(const PlayerScore&) = delete;

    /// Keeps `TotalMaxEvents`, `UnjudgedNotes` and `startOfPlay`, which the set-up of a song writes.
    void Reset(bool updateHUD);
    void ResetModeEvents();
    void SetMaxEvents(int max) { TotalMaxEvents = max; }

    /// Judges a hit that was `absDiff` seconds off and shows the verdict.
    Verdict TapMatch(double absDiff, Tovrask::Player& player, bool isLevelUpPickup, bool isFreefly,
                     int pickupLane);
    /// Counts a hit or a miss. A miss breaks the streak and fails the pump only with `affectStreak`.
    void AddModeEvent(Tovrask::Player& player, bool good, bool affectStreak, double pickupSongTime,
                      int pickupLane);
    /// Counts the note's hit, with the verdict of the `TapMatch` that judged it, or its miss (none) as
    /// `AddModeEvent` does, then raises `Judged`.
    void AddNoteEvent(Tovrask::Player& player, const Pickup& note, std::optional<Verdict> hit,
                      bool affectStreak, int pickupLane);
    /// Raised for each note that the score of any player counts.
    static Engine::Event<const Judgement&>& Judged();
    /// The score stays between 0 and the largest int.
    void AddScore(int score);
    /// Does nothing without a HUD.
    void UpdateHUD(HUDComponentFlag flag);

    /// 1 less the share of the judged notes that were missed. Not a number for a song without them.
    float Percent() const;
    /// The notes that a perfect play hits: what precision, the streak and the judgements are measured on.
    int JudgedNotes() const { return TotalMaxEvents - UnjudgedNotes; }
    /// By the whole second of song time.
    const std::map<int, HeatmapPickup>& Heatmap() const { return heatmapPickups; }

    /// What a perfect run without boost earns.
    static float CalculateLevelMaxPoints(std::span<const Strum> strums,
                                         const ScoreDefinition& scoreDefinition, float secondsPerBeat);
    /// The record of the finished song, rated by those limits.
    LevelScores CreateLevelScores(std::span<const Strum> strums, const ScoreDefinition& scoreDefinition,
                                  float secondsPerBeat, std::span<const float> scoreLimits) const;
    LevelScores CreateLevelScoresWithoutBadge() const;

    /// That of the tier, without the boost's doubling.
    int CurrentChainMultiplier = 1;
    int CurrentPickupStreak = 0;
    int HighestStreak = 0;
    int HighestPerfectStreak = 0;
    PlayerLevelPump ScoreTier;

    /// The hits and misses, and the hits alone, of the current section.
    int ModeMaxEvents = 0;
    int ModeActualEvents = 0;
    /// The song time at which play began: the notes before it are not counted.
    double startOfPlay = 0;
    /// The song's notes.
    int TotalMaxEvents = 0;
    /// Of those, the notes that no one judges, such as the jumps, which the ship plays by itself.
    int UnjudgedNotes = 0;
    /// The hits and misses, and the hits alone, so far.
    int TotalPassedEvents = 0;
    int TotalGoodEvents = 0;

    int ScorePoints = 0;
    int perfectCount = 0;
    int goodCount = 0;
    int greatCount = 0;
    /// Hits judged OK, the last of the judgements.
    int okCount = 0;
    /// Only for the HUD: the doubling of points asks the battle handler.
    bool boostIsActive = false;
    Ref<PlayerHUD> playerHUD;

private:
    void OnStreakTierChange(int tierIndex, const PlayerLevelDefinition& tierData, bool hasIncremented);
    void FetchTexts();
    void ExtendPerfectStreak(Tovrask::Player& player, int lane);
    void AddToHeatmap(double pickupSongTime, bool good);
    void ShowText(Tovrask::Player& player, std::string_view text, int lane, bool isFail = false);
    void ShowMultiplier(PlayerHUD& hud) const;

    int perfectStreak = 0;
    std::map<int, HeatmapPickup> heatmapPickups;

    struct {
        std::string perfectx, perfect, great, good, ok, fail;
    } texts;
    /// Kept for its memory.
    std::string perfectStreakText;
};

} // namespace Vornhalt
