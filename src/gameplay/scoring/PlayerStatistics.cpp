/*
 * Records finished sections and resamples series of numbers into a fixed count of buckets. The
 * bucket methods check the count first, then either sample the list through one shared template or
 * sum whole ranges of it. These helpers are static and touch no player state.
 */
#include "gameplay/scoring/PlayerStatistics.h"

#include "engine/core/Format.h"
#include "engine/math/Scalar.h"
#include "services/achievements/AchievementTracker.h"

#include <numeric>

namespace Vornhalt {

namespace {

void RequireBuckets(int buckets) {
    if (buckets <= 0)
        throw std::out_of_range(Engine::Format("buckets ({0}) must be a positive number > 0", buckets));
}

template <class Number>
void AverageInto(std::span<const Number> list, std::span<Number> result) {
    const int length = std::ssize(list);
    const int buckets = std::ssize(result);
    for (int i = 0; i < buckets; ++i) {
        // The cast keeps the fraction, which integer division would cut to 0. With 8 samples and 4
        // buckets, bucket 1 starts at 0.25 * 8 = 2 and gets the mean of samples 2 and 3.
        const int first = Engine::ToInt(static_cast<float>(i) / buckets * length);
        if (first < length - 2)
            result[i] = (list[first] + list[first + 1]) / 2;
        else if (first < length)
            result[i] = list[first];
    }
}

} // namespace

void PlayerStatistics::AddModeResult(const ModeResult& result, bool evaluateAchievements) {
    if (evaluateAchievements)
        AchievementTracker::EvaluateModeResult(result);
    // Stored after the evaluation, so the tracker runs while the list still lacks this result.
    ModeResults.push_back(result);
}

void PlayerStatistics::GetAverageishInBuckets(std::span<const float> list, std::span<float> result) {
    RequireBuckets(std::ssize(result));
    AverageInto(list, result);
}

std::vector<int> PlayerStatistics::GetAverageishInBuckets(std::span<const int> list, int buckets) {
    // Checked before the vector is made, since a negative count would convert to a huge size.
    RequireBuckets(buckets);
    std::vector<int> result(buckets);
    // The type is spelled out because a vector cannot be deduced as a span.
    AverageInto<int>(list, result);
    return result;
}

std::vector<int> PlayerStatistics::GetSumInBuckets(std::span<const int> list, int buckets) {
    RequireBuckets(buckets);
    // Multiplying before dividing spreads the remainder: 10 samples in 4 buckets start at 0, 2, 5
    // and 7. One bucket's end is the next one's start, so each sample is counted once.
    const auto startOf = [&](int bucket) { return list.begin() + bucket * std::ssize(list) / buckets; };
    std::vector<int> result(buckets);
    for (int i = 0; i < buckets; ++i)
        result[i] = std::accumulate(startOf(i), startOf(i + 1), 0);
    return result;
}

std::vector<int> PlayerStatistics::CalculateDiffFromPrevious(std::span<const int> list) {
    std::vector<int> result(list.size());
    // For example, 5, 8, 6 becomes 5, 3, -2.
    std::adjacent_difference(list.begin(), list.end(), result.begin());
    return result;
}

int PlayerStatistics::GetHighestValue(std::span<const int> list) {
    int highest = 1;
    for (const int value : list)
        highest = std::max(highest, std::abs(value));
    return highest;
}

} // namespace Vornhalt
