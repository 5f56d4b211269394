/*
 * Drives the alpha of an actor's canvas group from the percent of a timeline action, between two
 * data values and with a lower bound on the percent.
 */
#include "ui/results/CanvasGroupAlpha.h"

#include "engine/animation/timeline/RevertLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Vornhalt {

ENGINE_REGISTER(CanvasGroupAlpha);

void CanvasGroupAlpha::Describe(Engine::Fields& fields) {
    PercentAction::Describe(fields);
    fields("startValue", startValue);
    fields("endValue", endValue);
    fields("minPercent", minPercent);
}

// With a start of 0, an end of 1 and a minimum of 0.25, the alpha stays at 0.25 for the first
// quarter and then follows the percent.
void CanvasGroupAlpha::Apply(Engine::SceneObject& actor, float percent) {
    if (const Ref<Engine::CanvasGroup> group = actor.GetComponent<Engine::CanvasGroup>())
        group->alpha =
            Engine::Lerp(startValue.Value(), endValue.Value(), std::max(minPercent.Value(), percent));
}

void CanvasGroupAlpha::SetTime(Engine::SceneObject& actor, float time) {
    ActorAction::SetTime(actor, time == 0 ? duration : time);
}

void CanvasGroupAlpha::CacheState(Engine::SceneObject& actor, Engine::RevertLog& log) {
    if (actor.GetComponent<Engine::CanvasGroup>())
        log.Record(actor, "CanvasGroup.alpha");
}

} // namespace Vornhalt
