/*
 * Looks a distance up in two steps, first the interval and then the sample within it, and
 * interpolates the Bezier parameter there.
 */
#include "world/track/spline/ImprovedSplineLengthData.h"

#include "engine/math/Scalar.h"

#include <stdexcept>

namespace Vornhalt::Level {

const ImproveSplineTimeSample& ImprovedSplineIntervals::FindTimeSample(float distance) const {
    // The search leaves out the last sample, so a distance that rounding puts past it still gets a
    // valid one.
    return *std::partition_point(TimeSamples.begin(), TimeSamples.end() - 1, [=](const auto& sample) {
        return sample.StartTime + sample.Distance < distance;
    });
}

SplinePlace ImprovedSplineLengthData::PlaceAt(float distance) const {
    const auto interval =
        std::ranges::lower_bound(Intervals, distance, {}, &ImprovedSplineIntervals::EndLength);
    // Written as a negation so that NaN throws too.
    if (interval == Intervals.end() || !(distance >= interval->StartLength))
        throw std::out_of_range("No interval found for walker distance!");
    const ImproveSplineTimeSample& sample = interval->FindTimeSample(distance);
    const float ratio = Engine::InverseLerp(0, sample.Distance, distance - sample.StartTime);
    return {interval->StartHandleIndex,
            Engine::Lerp(sample.FromNormalizedTime, sample.ToNormalizedTime, ratio)};
}

} // namespace Vornhalt::Level
