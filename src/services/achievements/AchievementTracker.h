#pragma once

#include "framework/Vocabulary.h"

#include <cstdint>
#include <span>

namespace Vornhalt {
class BadgeDefinitions;
class Pickup;
class PlayerSetting;
class ScoreDefinition;
struct LevelScores;
struct ModeResult;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {
class GameSession;
class LevelDefinition;
class Player;
} // namespace Vornhalt::Tovrask

/// Decides when an achievement is earned, records it in the profile and tells the platform.
namespace Vornhalt::AchievementTracker {

/// The values are stored in the profile.
enum class Identifiers {
    PlaySingleplayer = 1,
    PlayMultiplayer,
    PerfectFreeFly,
    PerfectChainEasy,
    PerfectHitPercentageEasy,
    NumABadgesEasy,
    HitPercentageEasy,
    HitPercentageMedium,
    PerfectBoost,
    PerfectChainMedium,
    PerfectHitPercentageMedium,
    NumABadgesMedium,
    NumSBadgesEasy,
    SRankEasy,
    SRankMedium,
    HitPercentageHard,
    TotalScoreMedium,
    CompletedAllLevels,
    PerfectChainHard,
    PerfectHitPercentageHard,
    NumABadgesHard,
    NumSBadgesMedium,
    SRankHard,
    TotalScoreHard,
};

/// For each judged note. A run of perfect hits may go on from one song into the next.
void EvaluatePickupEvent(Ref<Pickup> pickup, bool hit, bool perfect, bool isFreeflyWhenHitIsTrue);
/// When a boost starts, and when it ends.
void EvaluateBoost(const Tovrask::Player& player, bool boost);
/// For each finished section.
void EvaluateModeResult(const ModeResult& modeResult);
/// For each finished song, by the first player's result. `levels` are all those of the build.
void EvaluateGameSession(const Tovrask::GameSession& gameSession, const ScoreDefinition& scoreDefinition,
                         const BadgeDefinitions& badgeDefinitions,
                         std::span<const Ref<Tovrask::LevelDefinition>> levels);

/// The player's result in the session's level.
LevelScores BuildLevelScores(const Tovrask::GameSession& session, const PlayerSetting& player,
                             const ScoreDefinition& scoreDefinition,
                             const BadgeDefinitions& badgeDefinitions);

/// Nothing when the profile has it already.
void Award(Identifiers id);
void Progress(Identifiers id, std::uint32_t currentValue, std::uint32_t maxValue);
/// The highest accumulated score that earns something.
float GetMaxScoreAchievement();

} // namespace Vornhalt::AchievementTracker
