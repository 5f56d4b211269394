#pragma once

#include <span>
#include <vector>

/// Finds where a sound starts to be heard from how steeply it gets louder, over its whole band and in its
/// highs: an ear beside `OnsetDetector`, which reads the spectrum bin by bin, so that a chart placed on the
/// onsets of the one is checked against those of the other.
namespace Vornhalt::LoudnessRise {

/// Seconds from one value of a strength to the next.
inline constexpr double hopSeconds = 0.005;

/// How steeply the sound gets louder at each hop from 0 s on, in decibels summed over the bands.
std::vector<double> Strength(std::span<const float> mono, int framesPerSecond);

/// The same of the sound's lows alone: the drum and the bass.
std::vector<double> LowStrength(std::span<const float> mono, int framesPerSecond);

/// The seconds at which the strength peaks above what surrounds it, in order.
std::vector<double> Onsets(std::span<const double> strength);

/// The greatest strength within `reach` seconds of that time.
double StrengthNear(std::span<const double> strength, double time, double reach);

} // namespace Vornhalt::LoudnessRise
