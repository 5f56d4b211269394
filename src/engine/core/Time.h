#pragma once

#include "engine/core/Routine.h"

#include <chrono>

/// The runtime's clocks, in seconds. All but `Real` and `Utc` stand still within an update.
namespace Engine::Time {

/// No update is longer than this, however slowly frames are drawn.
inline constexpr double longestUpdate = 1.0 / 50;
/// Events this close after the one that ends an update are delivered with it, so that a flood of them cannot
/// make updates without end.
inline constexpr double eventGrain = 0.001;
/// Moves of the mouse, a finger, a stick or a trigger end at most one update in this long, so that a fast
/// mouse costs a few updates a frame and a swipe still counts this close to its moment.
inline constexpr double moveGrain = 0.004;
/// What a stall lasts beyond this is dropped instead of being caught up.
inline constexpr double longestCatchUp = 0.25;
/// The scaled time between two fixed steps.
inline constexpr float fixedDelta = 0.02f;

/// Into how many equal updates the runtime splits a frame that long, none longer than `longestUpdate`.
int UpdatesIn(double frameSeconds);

/// Since the start, at the time scale.
float Now();
float Delta();

/// Since the start, whatever the time scale.
float Unscaled();
float UnscaledDelta();

/// Since the start by the host's clock, stalls included. It also moves within an update.
float Real();
/// The reading of the host's clock that this update stands for; behind it while catching up.
double Moment();
std::chrono::system_clock::time_point Utc();

/// How fast scaled time runs, from the next update on: 0 stops it.
float Scale();
void SetScale(float scale);

/// The number of this update; the first is 1.
int Frame();

/// What the functions above read. The runtime advances it.
struct Clock {
    double start = 0;
    double moment = 0;
    double scaled = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;

    void BeginUpdate(double updateMoment, double seconds);
};

} // namespace Engine::Time

namespace Engine {

/// Routines to nest, which wait at least one step.
Routine WaitForSeconds(float seconds);
Routine WaitForUnscaledSeconds(float seconds);

} // namespace Engine
