/*
 * Interpolates linearly between two numbers by the time passed to `Update`.
 */
#include "framework/tween/Tween.h"

#include "framework/math/Math.h"

namespace Vornhalt {

void Tween::Start(float startValue, float endValue, double now, double seconds) {
    value = from = startValue;
    to = endValue;
    startTime = now;
    duration = seconds;
    isCompleted = false;
}

float Tween::Update(double time) {
    // A zero duration is caught here, before the division by it.
    const bool isAtEnd = duration == 0 || startTime > time;
    const float t = isAtEnd ? 1 : static_cast<float>(Math::Clamp01((time - startTime) / duration));
    value = Engine::LerpUnclamped(from, to, t);
    // Once set, this stays set even if an earlier time follows, until `Start` clears it.
    isCompleted |= t >= 1;
    return value;
}

} // namespace Vornhalt
