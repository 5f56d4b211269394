/*
 * Takes each update's length off the time left in a routine of the owner, and ends in
 * ForceComplete, as an early finish does.
 */
#include "framework/time/TimerInstance.h"

#include "engine/core/Time.h"
#include "framework/time/GameTime.h"

namespace Vornhalt {

TimerInstance::TimerInstance(Engine::Component& owner, double seconds, Action onComplete, bool useGameTime)
    : onCompleteCallback(std::move(onComplete)), useGameTime(useGameTime) {
    if (owner.IsActiveAndEnabled())
        routine = owner.StartRoutine(CountDown(seconds));
}

void TimerInstance::ForceComplete() {
    Stop();
    // Set before the callback, which therefore reads no time left.
    timeLeft = 0;
    onCompleteCallback();
}

Routine TimerInstance::CountDown(double seconds) {
    // With 0 or fewer seconds the loop is skipped and the routine completes without yielding.
    for (timeLeft = totalTime = seconds; timeLeft > 0;) {
        timeLeft -= useGameTime ? GameTime::Instance().DeltaUpdate() : Engine::Time::UnscaledDelta();
        co_yield nextStep;
    }
    ForceComplete();
}

} // namespace Vornhalt
