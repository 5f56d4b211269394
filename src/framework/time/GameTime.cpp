/*
 * Derives the game time from the engine clock instead of summing up deltas. While running, the
 * reading is the engine time less timeOffset; while stopped, it is the stored
 * timeElapsedWhenPaused. Pause and Resume carry the reading from one form to the other.
 */
#include "framework/time/GameTime.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "framework/PersistentComponent.h"

namespace Vornhalt {

ENGINE_REGISTER(GameTime);

GameTime& GameTime::Instance() {
    auto& instance = Engine::Global<Engine::Ref<GameTime>>();
    if (!instance) {
        instance = Engine::FindFirst<GameTime>();
        if (!instance)
            instance = CreatePersistent<GameTime>("GameTime");
        // Resets the clock whether it was found or made, so values set on one in a scene do not
        // survive first use.
        instance->Init();
    }
    return *instance;
}

double GameTime::Time() const {
    return (isRunning ? Engine::Time::Now() - timeOffset : timeElapsedWhenPaused) + manualOffset;
}

float GameTime::DeltaUpdate() const {
    return Engine::Time::Delta();
}

float GameTime::DeltaFixed() const {
    return isRunning ? Engine::Time::fixedDelta : 0;
}

void GameTime::Reset(float newSecondsPerBeat) {
    secondsPerBeat = newSecondsPerBeat;
    Reset();
}

// Leaves secondsPerBeat as it is.
void GameTime::Reset() {
    isRunning = false;
    timeOffset = Engine::Time::Now();
    timeElapsedWhenPaused = 0;
    prevTimeUpdate = 0;
    manualOffset = 0;
    frame = 0;
}

void GameTime::StartGameTime() {
    if (!std::exchange(isRunning, true))
        timeOffset = Engine::Time::Now();
}

void GameTime::Pause() {
    // Time adds manualOffset again, so it is taken out here. A second Pause stores the same value.
    timeElapsedWhenPaused = Time() - manualOffset;
    isRunning = false;
}

void GameTime::Resume() {
    isRunning = true;
    // Moves the offset past the pause: stopped at a reading of 4 and resumed at engine time 20, it
    // becomes 16, so at 21 the clock reads 5.
    timeOffset = Engine::Time::Now() - timeElapsedWhenPaused;
}

double GameTime::RoundTimeToBeat(double time, double secondsPerBeat) {
    // With beats of 0.5 s, 1.3 s is 2.6 beats, which rounds to 3 and gives 1.5 s.
    return Engine::Round(static_cast<float>(time / secondsPerBeat)) * secondsPerBeat;
}

double GameTime::RoundTimeToNextBeat(double time, double secondsPerBeat) {
    return RoundTimeToBeat(time + secondsPerBeat, secondsPerBeat);
}

void GameTime::OnCreate() {
    Engine::Scenes::KeepAcrossLoads(Owner());
}

void GameTime::OnUpdate() {
    prevTimeUpdate = Time();
    ++frame;
}

} // namespace Vornhalt
