/*
 * Reads and advances the one global `Clock`. `BeginUpdate` sets the readings for an update, the
 * free functions hand them out, and the waiting routines compare them step by step. Totals add up
 * as doubles and become floats only when read.
 */
#include "engine/core/Time.h"

#include "engine/core/Global.h"
#include "engine/host/Host.h"

#include <algorithm>
#include <cmath>

namespace Engine::Time {

int UpdatesIn(double frameSeconds) {
    // Keeps rounding from splitting a frame of exactly one update's length.
    constexpr double tolerance = 1e-6;
    // A frame of 0.05 s gives 2.49995, so 3 updates; a frame of no length still gets one.
    return std::max(1, static_cast<int>(std::ceil((frameSeconds - tolerance) / longestUpdate)));
}

float Now() {
    return static_cast<float>(Global<Clock>().scaled);
}

float Delta() {
    return Global<Clock>().delta;
}

float Unscaled() {
    return static_cast<float>(Global<Clock>().unscaled);
}

float UnscaledDelta() {
    return Global<Clock>().unscaledDelta;
}

float Real() {
    return static_cast<float>(Host::Current().Now() - Global<Clock>().start);
}

double Moment() {
    return Global<Clock>().moment;
}

std::chrono::system_clock::time_point Utc() {
    return Host::Current().Utc();
}

float Scale() {
    return Global<Clock>().scale;
}

void SetScale(float scale) {
    Global<Clock>().scale = std::max(0.f, scale);
}

int Frame() {
    return Global<Clock>().frame;
}

void Clock::BeginUpdate(double updateMoment, double seconds) {
    moment = updateMoment;
    // At scale 0.5, an update of 0.02 s adds 0.01 here and 0.02 to `unscaled`.
    scaled += seconds * scale;
    unscaled += seconds;
    delta = static_cast<float>(seconds * scale);
    unscaledDelta = static_cast<float>(seconds);
    ++frame;
}

} // namespace Engine::Time

namespace Engine {
namespace {

Routine WaitOn(double Time::Clock::*reading, float seconds) {
    const Time::Clock& clock = Global<Time::Clock>();
    const double end = clock.*reading + seconds;
    // Yielding before the test makes even a wait of 0 take a step. While the scale is 0, a wait on
    // `scaled` does not end.
    do
        co_yield nextStep;
    while (clock.*reading < end);
}

} // namespace

Routine WaitForSeconds(float seconds) {
    return WaitOn(&Time::Clock::scaled, seconds);
}

Routine WaitForUnscaledSeconds(float seconds) {
    return WaitOn(&Time::Clock::unscaled, seconds);
}

} // namespace Engine
