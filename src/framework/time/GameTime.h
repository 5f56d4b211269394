#pragma once

#include "engine/scene/Component.h"
#include "framework/UpdateOrders.h"

namespace Vornhalt {

/// The game clock: seconds of play in the current song. It follows the engine's scaled time, and can be
/// paused and resumed without losing any.
class GameTime final : public Engine::Component {
public:
    /// Found in the open scenes or made, and initialised, on first use.
    static GameTime& Instance();

    double Time() const;
    /// The scaled length of this update, whether the clock runs or not.
    float DeltaUpdate() const;
    /// The fixed step while the clock runs, otherwise 0.
    float DeltaFixed() const;
    /// The reading at its latest update.
    double PrevTimeUpdate() const { return prevTimeUpdate; }

    // Each of these stops the clock at 0.
    void Init() { Reset(defaultSecondsPerBeat); }
    void Reset(float newSecondsPerBeat);
    void Reset();

    /// Runs from 0, unless it is running already.
    void StartGameTime();
    void Pause();
    /// Runs on from the reading of the last pause, even if it is running already.
    void Resume();

    /// Halves go to the even beat.
    static double RoundTimeToBeat(double time, double secondsPerBeat);
    static double RoundTimeToNextBeat(double time, double secondsPerBeat);

    int UpdateOrder() const override { return UpdateOrders::gameClock; }

    /// Updates since the last reset.
    int frame = 0;
    float secondsPerBeat = defaultSecondsPerBeat;
    bool isRunning = false;

private:
    static constexpr float defaultSecondsPerBeat = 60.f / 124;

    void OnCreate() override;
    void OnUpdate() override;

    double timeOffset = 0;
    double timeElapsedWhenPaused = 0;
    double prevTimeUpdate = 0;
    double manualOffset = 0;
};

} // namespace Vornhalt
