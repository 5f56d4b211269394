#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// A countdown that runs as a routine of a component, and so ends without its callback when that component's
/// object is deactivated. It never starts on a component that is not active and enabled.
class TimerInstance {
public:
    /// Counts scaled time with `useGameTime`, otherwise unscaled time.
    TimerInstance(Engine::Component& owner, double seconds, Action onComplete, bool useGameTime);
    TimerInstance(const TimerInstance&) = delete;
    TimerInstance& operator=(const TimerInstance&) = delete;
    ~TimerInstance() { Dispose(); }

    double TimeLeft() const { return timeLeft; }
    /// Not a number for a timer that never started.
    float NormalizedTimeLeft() const { return static_cast<float>(timeLeft / totalTime); }

    /// Stops and calls back at once.
    void ForceComplete();
    /// A countdown that is still running goes on from the full time.
    void Restart() { timeLeft = totalTime; }
    void Stop() { routine.Stop(); }
    void Dispose() { Stop(); }

private:
    Routine CountDown(double seconds);

    double timeLeft = 0;
    double totalTime = 0;
    Action onCompleteCallback;
    bool useGameTime;
    Engine::RoutineHandle routine;
};

} // namespace Vornhalt
