/*
 * Describes the fields of actions and passes each call from the timeline on to the actors. Every
 * `ActorAction` method without an actor goes through `ForEachActor` to the overload that takes
 * one, which is what derived actions override.
 */
#include "engine/animation/timeline/TimelineAction.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void TimelineAction::Describe(Fields& fields) {
    fields("start", start);
    fields("duration", duration);
    fields("runtimeRevertMode", runtimeRevertMode);
}

void ActorAction::Describe(Fields& fields) {
    TimelineAction::Describe(fields);
    fields("actors", actors);
}

template <class Function>
void ActorAction::ForEachActor(Function function) {
    // The list itself decides, not who is left in it: when all named actors are gone, nothing
    // happens, and the action's own object does not step in.
    if (actors.empty())
        function(Owner());
    for (const Ref<SceneObject>& actor : actors)
        if (actor)
            function(*actor);
}

void ActorAction::Trigger() {
    ForEachActor([&](SceneObject& actor) { Trigger(actor); });
}

void ActorAction::UpdateTime(float time) {
    ForEachActor([&](SceneObject& actor) { UpdateTime(actor, time); });
}

void ActorAction::End() {
    ForEachActor([&](SceneObject& actor) { End(actor); });
}

void ActorAction::ReverseTrigger() {
    ForEachActor([&](SceneObject& actor) { ReverseTrigger(actor); });
}

void ActorAction::ReverseEnd() {
    ForEachActor([&](SceneObject& actor) { ReverseEnd(actor); });
}

void ActorAction::SetTime(float time) {
    // Goes to the actor's `SetTime`, which falls back to its `UpdateTime` unless overridden.
    ForEachActor([&](SceneObject& actor) { SetTime(actor, time); });
}

void ActorAction::CacheState(RevertLog& log) {
    ForEachActor([&](SceneObject& actor) { CacheState(actor, log); });
}

} // namespace Engine
