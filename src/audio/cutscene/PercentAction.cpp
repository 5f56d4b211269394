/*
 * Maps the time of an action to a percent: time becomes a transition, an optional curve bends it,
 * and the result blends between the start and end percents.
 */
#include "audio/cutscene/PercentAction.h"

#include "engine/math/Scalar.h"

namespace Vornhalt {

void PercentRange::Describe(Engine::Fields& fields) {
    fields("Curve", Curve);
    fields("useCurve", useCurve);
    fields("startPercent", startPercent);
    fields("endPercent", endPercent);
}

float PercentRange::At(float transition) const {
    return Engine::Lerp(startPercent.Value(), endPercent.Value(),
                        useCurve ? Curve.Value().Evaluate(transition) : transition);
}

float PercentRange::AtTime(float time, float duration) const {
    // The division is reached only for 0 <= time < duration, so the duration is above zero there.
    return At(time < 0 ? 0 : time >= duration ? 1 : time / duration);
}

void PercentAction::Describe(Engine::Fields& fields) {
    ActorAction::Describe(fields);
    range.Describe(fields);
}

} // namespace Vornhalt
