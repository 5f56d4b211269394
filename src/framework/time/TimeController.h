#pragma once

#include <cstdint>

namespace Drevik::Time {

/// A stopwatch on the wall clock, in ticks of 100 nanoseconds.
class TimeController {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr double TicksToSecondMultiplier = 1e-07;

    TimeController();

    /// Takes a reading: the deltas are since the one before, the others since construction.
    void Iterate();

    std::int64_t deltaTicks = 0;
    float deltaTime = 0;
    std::int64_t ticksSinceStartup = 0;
    float timeSinceStartup = 0;

private:
    std::int64_t ticksElapsedLastFrame;
    std::int64_t ticksAtStartup;
};

} // namespace Drevik::Time
