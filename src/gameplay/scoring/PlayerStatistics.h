#pragma once

#include "engine/core/Tracked.h"
#include "gameplay/chart/ModeResult.h"

#include <optional>
#include <span>
#include <vector>

namespace Vornhalt {

/// A player's boosts and finished sections, and the resampling of series for graphs.
class PlayerStatistics : public Engine::Tracked {
public:
    /// Keeps the sections.
    void Reset() { ResetBoostCounter(); }
    void ResetBoostCounter() { Boosts = 0; }
    void IncreaseBoostCounter() { ++Boosts; }
    void AddModeResult(const ModeResult& result, bool evaluateAchievements);

    // These three throw `std::out_of_range` when there are no buckets.

    /// Gives each bucket the mean of the two samples at its start; an empty list leaves them as they are.
    static void GetAverageishInBuckets(std::span<const float> list, std::span<float> result);
    static std::vector<int> GetAverageishInBuckets(std::span<const int> list, int buckets);
    static std::vector<int> GetSumInBuckets(std::span<const int> list, int buckets);

    /// The first value stands as it is.
    static std::vector<int> CalculateDiffFromPrevious(std::span<const int> list);
    /// The largest magnitude, and at least 1.
    static int GetHighestValue(std::span<const int> list);

    int Boosts = 0;
    /// Of every song since the player joined.
    std::vector<ModeResult> ModeResults;
    /// None before the first section.
    std::optional<ModeType> CurrentModeType;
};

} // namespace Vornhalt
