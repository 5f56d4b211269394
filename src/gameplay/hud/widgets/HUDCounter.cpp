/*
 * Counts from one target to the next over `CountDuration`, formatting the number anew in each
 * update. `SetCounterValue` starts a count and `OnUpdate` carries it to its end.
 */
#include "gameplay/hud/widgets/HUDCounter.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDCounter);

void HUDCounter::Describe(Engine::Fields& fields) {
    fields("Round", Round);
    fields("CountDuration", CountDuration);
}

void HUDCounter::OnAwake() {
    HUDLabel::OnAwake();
    label = Formatted(currentValue);
}

void HUDCounter::SetCounterValue(float value) {
    // The count starts at the old target, not at the number on display: at 60 on the way to 100, a
    // new value of 200 counts from 100.
    currentValue = std::exchange(targetValue, value);
    if (!Owner().IsActiveInHierarchy())
        return;
    countRoutine = Count{currentValue, CountDuration};
    Display(currentValue);
}

void HUDCounter::AnimateValue(float fromValue, float toValue, bool round, std::string_view format) {
    defaultText = format;
    Round = round;
    // Both are set because `SetCounterValue` takes its start from `targetValue`.
    currentValue = targetValue = fromValue;
    Show(false);
    // Runs from `OnEnable`, which is why the object is switched off before and on after.
    onStart = {this, [this, toValue] { SetCounterValue(toValue); }};
    Show(true);
}

void HUDCounter::AnimateValue(float fromValue, float toValue, bool round, std::string_view format,
                              float duration) {
    CountDuration = duration;
    AnimateValue(fromValue, toValue, round, format);
}

void HUDCounter::OnUpdate() {
    if (!countRoutine)
        return;
    countRoutine->elapsed += Engine::Time::Delta();
    // A duration of zero ends the count here, before anything is divided by it.
    if (countRoutine->elapsed < countRoutine->duration) {
        Display(
            Engine::Lerp(countRoutine->from, targetValue, countRoutine->elapsed / countRoutine->duration));
    } else {
        // Cleared before the callback, which may thus start another count.
        countRoutine.reset();
        Display(targetValue);
        std::exchange(OnComplete, nullptr)();
    }
}

void HUDCounter::Display(float value) {
    currentValue = value;
    SetLabel(Formatted(value));
}

std::string HUDCounter::Formatted(float value) const {
    return Round ? Engine::Format(defaultText, Engine::RoundToInt(value))
                 : Engine::Format(defaultText, value);
}

} // namespace Vornhalt
