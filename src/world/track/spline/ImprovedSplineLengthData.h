#pragma once

#include <array>
#include <vector>

namespace Vornhalt::Level {

/// A place on a spline: the Bezier parameter between a handle and the next.
struct SplinePlace {
    int startHandleIndex = 0;
    float t = 0;
};

/// A short stretch of an interval, over which the Bezier parameter is taken to grow evenly with distance.
struct ImproveSplineTimeSample {
    /// The distance at which it begins.
    float StartTime = 0;
    float Distance = 0;
    float FromNormalizedTime = 0;
    float ToNormalizedTime = 0;
};

/// The stretch between two handles.
struct ImprovedSplineIntervals {
    static constexpr int SAMPLE_PRECISION = 40;

    float StartLength = 0;
    float EndLength = 0;
    int StartHandleIndex = 0;
    std::array<ImproveSplineTimeSample, SAMPLE_PRECISION> TimeSamples;

    /// The first that holds the distance, or else the nearest.
    const ImproveSplineTimeSample& FindTimeSample(float distance) const;
};

/// The table that turns a distance from a spline's first handle into a place on it.
struct ImprovedSplineLengthData {
    std::vector<ImprovedSplineIntervals> Intervals;
    float TotalLength = 0;

    /// A distance at a handle belongs to the interval before it. Throws for one outside 0..`TotalLength`.
    SplinePlace PlaceAt(float distance) const;
};

} // namespace Vornhalt::Level
