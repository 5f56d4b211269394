/*
 * Measures the time between calls of Iterate and since construction, in whole ticks first and in
 * seconds derived from them.
 */
#include "framework/time/TimeController.h"

#include "engine/core/Time.h"

namespace Drevik::Time {
namespace {

std::int64_t TicksNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeController::ticksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(Engine::Time::Utc().time_since_epoch()).count();
}

} // namespace

TimeController::TimeController() : ticksElapsedLastFrame(TicksNow()), ticksAtStartup(TicksNow()) {}

void TimeController::Iterate() {
    // One reading serves both spans and becomes the start of the next delta, so no time is lost
    // between calls. A delta of 166,667 ticks gives about 0.0167 s.
    const std::int64_t now = TicksNow();
    ticksSinceStartup = now - ticksAtStartup;
    deltaTicks = now - std::exchange(ticksElapsedLastFrame, now);
    timeSinceStartup = static_cast<float>(ticksSinceStartup * TicksToSecondMultiplier);
    deltaTime = static_cast<float>(deltaTicks * TicksToSecondMultiplier);
}

} // namespace Drevik::Time
