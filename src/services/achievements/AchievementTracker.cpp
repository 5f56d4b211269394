/*
 * Tests play results against thresholds and hands out the achievements they earn. Notes and boosts
 * are judged as they happen, through two counters kept in global state between calls; sections and
 * whole songs are judged from their finished results. The song check also reads the profile for
 * badge counts and the total score, so a song counts there only if its result has been stored by
 * then. Awards go through Award, which asks the profile what is already owned, so the checks may
 * repeat freely.
 */
#include "services/achievements/AchievementTracker.h"

#include "engine/core/Global.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/LevelSceneDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/achievements/Achievements.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/UserData.h"
#include "services/progression/Progression.h"

#include <map>

namespace Vornhalt::AchievementTracker {

namespace {

using enum Identifiers;
using Levels = std::span<const Ref<Tovrask::LevelDefinition>>;

/// The value at which each achievement of a count, a share or a score is earned.
const std::map<Identifiers, float> thresholds{
    {PerfectChainEasy, 5},
    {PerfectHitPercentageEasy, 0.25f},
    {NumABadgesEasy, 5},
    {HitPercentageEasy, 1},
    {HitPercentageMedium, 1},
    {PerfectChainMedium, 10},
    {PerfectHitPercentageMedium, 0.5f},
    {NumABadgesMedium, 10},
    {NumSBadgesEasy, 5},
    {HitPercentageHard, 1},
    {TotalScoreMedium, 250'000},
    {PerfectChainHard, 15},
    {PerfectHitPercentageHard, 0.75f},
    {NumABadgesHard, 20},
    {NumSBadgesMedium, 10},
    {TotalScoreHard, 1'000'000},
};

constexpr Identifiers perfectChains[]{PerfectChainEasy, PerfectChainMedium, PerfectChainHard};
constexpr Identifiers perfectShares[]{PerfectHitPercentageEasy, PerfectHitPercentageMedium,
                                      PerfectHitPercentageHard};
constexpr Identifiers sBadges[]{NumSBadgesEasy, NumSBadgesMedium};
constexpr Identifiers aBadges[]{NumABadgesEasy, NumABadgesMedium, NumABadgesHard};
constexpr Identifiers totalScores[]{TotalScoreMedium, TotalScoreHard};

// `at` throws for an id without a threshold, so the ids in the arrays above and each
// `forEveryNote` need an entry in the table.
bool IsReached(Identifiers id, float value) {
    return value >= thresholds.at(id);
}

/// Beginner earns none of these.
constexpr struct {
    Difficulty difficulty;
    Identifiers forEveryNote;
    Identifiers forTopRating;
} byDifficulty[]{
    {Difficulty::Easy, HitPercentageEasy, SRankEasy},
    {Difficulty::Medium, HitPercentageMedium, SRankMedium},
    {Difficulty::Hard, HitPercentageHard, SRankHard},
};

// Kept in one global instance, through which EvaluatePickupEvent passes its misses on to
// EvaluateBoost.
struct Counters {
    int numMissesWhileBoosting = 0;
    int numPerfectsInARow = 0;
};

// Does not stop at the first match, so one value can earn several tiers: a chain of 10 meets those
// of 5 and 10 but not that of 15.
void AwardReached(std::span<const Identifiers> ids, float value) {
    for (const Identifiers id : ids)
        if (IsReached(id, value))
            Award(id);
}

void AwardIf(bool isEarned, Identifiers id) {
    if (isEarned)
        Award(id);
}

// True for an empty list, as `all_of` is.
bool AllHaveProgress(Levels levels) {
    return std::ranges::all_of(levels, [](const Ref<Tovrask::LevelDefinition>& level) {
        return Modules::ProgressionModules::Progression::LevelHasProgress(
            level->sceneDefinition->worldIndex, level->levelId,
            ApplicationSession::OnlineUserData().worldProgression);
    });
}

/// The profile's results in the campaign that have that rating or a better one.
int CountBadges(Levels levels, int lowestRating) {
    Tovrask::UserData& profile = ApplicationSession::OnlineUserData();
    int count = 0;
    // One level can add up to three, one for each row of byDifficulty. LevelHasScore is asked
    // first because the score is dereferenced at once; the comparison then adds 1 or 0.
    for (const Ref<Tovrask::LevelDefinition>& level : levels)
        for (const auto& row : byDifficulty)
            if (!level->IsDynamic() && profile.LevelHasScore(level->levelId, row.difficulty))
                count += profile.GetLevelScore(level->levelId, row.difficulty)->ratingIndex >= lowestRating;
    return count;
}

void EvaluateSong(const PlayerGameSession& played, const LevelScores& scores) {
    for (const auto& row : byDifficulty)
        AwardIf(row.difficulty == played.Difficulty && IsReached(row.forEveryNote, scores.percent),
                row.forEveryNote);
    // These shares count at whatever difficulty was played, unlike the awards tied to a row. The
    // guard keeps a song without judged notes from dividing by zero. With 30 perfect hits in 40
    // notes the share is 0.75, which reaches all three tiers.
    if (const int notes = played.PlayerScore.JudgedNotes(); notes > 0)
        AwardReached(perfectShares, static_cast<float>(scores.perfect) / notes);
    for (const auto& row : byDifficulty)
        AwardIf(row.difficulty == played.Difficulty && scores.ratingIndex >= scores.maxRatingIndex,
                row.forTopRating);
}

void EvaluateTotalScore() {
    const std::int64_t total = ApplicationSession::OnlineUserData().GetAccumulatedScore();
    for (const Identifiers id : totalScores) {
        // Sent for both tiers after each song, even for one already earned, as only Award looks at
        // the profile. A total of 300,000 is reported against 250,000 and 1,000,000, and earns the
        // first.
        Progress(id, static_cast<std::uint32_t>(total), static_cast<std::uint32_t>(thresholds.at(id)));
        AwardIf(IsReached(id, static_cast<float>(total)), id);
    }
}

} // namespace

void EvaluatePickupEvent(Ref<Pickup> /*pickup*/, bool hit, bool perfect, bool isFreeflyWhenHitIsTrue) {
    Counters& counters = Engine::Global<Counters>();
    // The flag is read for hits alone. A hit in free flight neither lengthens nor breaks a run of
    // perfects, while a miss there goes on and breaks it.
    if (hit && isFreeflyWhenHitIsTrue)
        return;
    // Counts outside a boost as well. In single player EvaluateBoost sets it back to 0 when a
    // boost starts, so the value at the end belongs to that boost.
    if (!hit)
        ++counters.numMissesWhileBoosting;
    counters.numPerfectsInARow = hit && perfect ? counters.numPerfectsInARow + 1 : 0;
    AwardReached(perfectChains, counters.numPerfectsInARow);
}

void EvaluateBoost(const Tovrask::Player& player, bool boost) {
    if (!player.gameSession->isSingleplayer)
        return;
    int& misses = Engine::Global<Counters>().numMissesWhileBoosting;
    if (boost)
        misses = 0;
    else
        AwardIf(misses == 0 && player.playerSetting->playerGameSession->Difficulty == Difficulty::Hard,
                PerfectBoost);
}

// Without the check on MaxEvents, a free flight section with no events would pass as 0 of 0.
void EvaluateModeResult(const ModeResult& modeResult) {
    AwardIf(modeResult.Mode == ModeType::Freefly && modeResult.MaxEvents > 0 &&
                modeResult.ActualEvents == modeResult.MaxEvents,
            PerfectFreeFly);
}

void EvaluateGameSession(const Tovrask::GameSession& gameSession, const ScoreDefinition& scoreDefinition,
                         const BadgeDefinitions& badgeDefinitions, Levels levels) {
    // Autopilot play earns nothing here, not even the award for having played.
    if (gameSession.devAutoPilot)
        return;
    const PlayerSetting& player = *gameSession.Players().at(0);
    const LevelScores scores = BuildLevelScores(gameSession, player, scoreDefinition, badgeDefinitions);

    Award(gameSession.isSingleplayer ? PlaySingleplayer : PlayMultiplayer);
    AwardIf(AllHaveProgress(levels), CompletedAllLevels);
    EvaluateSong(*player.playerGameSession, scores);
    if (gameSession.isSingleplayer) {
        // The ratings end with A, S and S+.
        AwardReached(sBadges, CountBadges(levels, scores.maxRatingIndex - 1));
        // Better ratings count here too: with a highest index of 6 this takes 4 and up, so S and
        // S+ results also add to the A badges.
        AwardReached(aBadges, CountBadges(levels, scores.maxRatingIndex - 2));
    }
    EvaluateTotalScore();
}

LevelScores BuildLevelScores(const Tovrask::GameSession& session, const PlayerSetting& player,
                             const ScoreDefinition& scoreDefinition,
                             const BadgeDefinitions& badgeDefinitions) {
    const Tovrask::LevelDefinition& level = *session.levelDefinition;
    const PlayerGameSession& played = *player.playerGameSession;
    const PlayerScore& score = played.PlayerScore;
    return score.CreateLevelScores(
        level.ModesForMobile()->GetJudgedNotes(played.Difficulty, score.startOfPlay), scoreDefinition,
        level.SecondsPerBeat(), badgeDefinitions.badgeLimits);
}

void Award(Identifiers id) {
    Tovrask::UserData& profile = ApplicationSession::OnlineUserData();
    const int number = static_cast<int>(id);
    // Stops the repeats: a chain of 6 still meets the tier of 5, yet the service is not told
    // again.
    if (profile.GetHasAwardedAchievement(number))
        return;
    profile.AwardAchievement(number);
    Services::Achievements::GetService().Award(number);
}

void Progress(Identifiers id, std::uint32_t currentValue, std::uint32_t maxValue) {
    Services::Achievements::GetService().Progress(static_cast<int>(id), currentValue, maxValue);
}

float GetMaxScoreAchievement() {
    return thresholds.at(TotalScoreHard);
}

} // namespace Vornhalt::AchievementTracker
