/*
 * Plays a controller's states through a rig that is bound to the owner's tree. `SetController`
 * builds the rig, and `Advance` then starts the machine if needed, tries a transition, moves the
 * time on, poses the tree and raises the events that were passed. Behaviours, poses and events may
 * call back into the animator, so `hasStarted` and `isPosing` are set before the work they cover,
 * and readiness is tested again after such calls.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/core/Guarded.h"

namespace Engine {
namespace {

void Notify(const std::vector<Ref<AnimatorBehaviour>>& behaviours,
            void (AnimatorBehaviour::*callback)(Animator&), Animator& animator) {
    for (const Ref<AnimatorBehaviour>& behaviour : behaviours)
        Guarded(&animator, "a state's behaviour", [&] { ((*behaviour).*callback)(animator); });
}

} // namespace

ENGINE_REGISTER(Animator);

void Animator::Describe(Fields& fields) {
    Playback::Describe(fields);
    fields("controller", controller);
    fields("speed", speed);
    fields.AddMethod("SetTrigger", this, &Animator::SetTriggerNamed);
    fields.AddMethod("Play", this, &Animator::PlayNamed);
}

void Animator::SetController(Ref<AnimatorController> newController) {
    // Built in full before anything is changed: when a motion does not fit the tree, the old
    // controller and rig stay in use.
    std::shared_ptr<Rig> newRig;
    if (newController) {
        newRig = std::make_shared<Rig>();
        // Binding in the order of the states lets `stateIndex` serve as the index into the rig
        // too.
        for (const AnimatorState& state : newController->states)
            newRig->Bind(state.motion, Owner());
    }
    Reset();
    // The call may come from a pose or an event of the old rig, which must then outlive it.
    if (rig)
        KeepUntilEndOfUpdate(rig);
    rig = std::move(newRig);
    controller = newController;
    if (IsReady())
        Wake();
}

bool Animator::IsReady() const {
    return controller && rig && Owner().IsActiveInHierarchy();
}

void Animator::SetTrigger(AnimatorName name) {
    if (!IsReady())
        return;
    parameters.SetTrigger(name.hash);
    Wake();
}

void Animator::SetFloat(AnimatorName name, float value) {
    if (IsReady() && parameters.Set(name.hash, value))
        Wake();
}

int Animator::GetInteger(AnimatorName name) const {
    return RoundToInt(GetFloat(name));
}

void Animator::Play(AnimatorName state, float normalizedTime) {
    if (!IsReady())
        return;
    const std::optional<int> index = controller->FindState(state.hash);
    if (!index)
        throw std::invalid_argument(ToString() + " has no such state to play");
    // The first state has to be entered before it can be left by the jump.
    Start();
    const double seconds = normalizedTime * rig->Length(*index);
    Enter(*index, seconds, 0);
    // Replaces the mark that `Enter` set at the start of the motion. Playing a motion of 4 seconds
    // from 0.5 starts at 2 seconds, without raising the events before that.
    eventsRaisedUpTo = Rig::JustBefore(time);
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!controller || !rig)
        return {};
    const float length = rig->Length(stateIndex);
    return {State().nameHash, length > 0 ? static_cast<float>(time / length) : 1, rig->Loops(stateIndex)};
}

void Animator::OnEnable() {
    if (!IsReady())
        return;
    Wake();
    // Shows the state's pose at once instead of waiting for the next update. Behaviours are not
    // told until `Start` runs.
    Pose();
}

void Animator::OnDisable() {
    if (!Owner().IsActiveInHierarchy())
        Reset();
}

bool Animator::Advance(float seconds) {
    if (!IsReady() || isPosing)
        return false;
    Start();
    // Behaviours that `Start` told may have deactivated the object or removed the controller.
    const bool hasEntered = IsReady() && TakeTransition();
    if (!IsReady())
        return false;

    // Taken before the time moves, so the update that reaches the end still counts as moving.
    const bool wasMoving = IsMoving();
    const float step = std::max(0.f, seconds * speed);
    // The state's speed scales its motion but not the fade. With 0.1 seconds, a speed of 2 and a
    // state's speed of 0.5, the time grows by 0.1 and the fade shrinks by 0.2.
    time += step * State().speed;
    fadeLeft = std::max(0.f, fadeLeft - step);
    Pose();
    // Posing may have reset the animator, which clears `hasStarted`. The mark moves on before the
    // events are raised, so an update made from one of them does not raise the same ones again.
    if (IsReady() && hasStarted)
        rig->RaiseEvents(stateIndex, std::exchange(eventsRaisedUpTo, time), time);
    return hasEntered || wasMoving;
}

void Animator::Reset() {
    if (rig)
        rig->Interrupt();
    parameters.Clear();
    stateIndex = 0;
    time = 0;
    fadeLeft = 0;
    hasStarted = false;
}

void Animator::Start() {
    if (std::exchange(hasStarted, true))
        return;
    eventsRaisedUpTo = Rig::JustBefore(0);
    const AnimatorState& first = State();
    Notify(controller->behaviours, &AnimatorBehaviour::OnEnter, *this);
    Notify(first.behaviours, &AnimatorBehaviour::OnEnter, *this);
}

bool Animator::TakeTransition() {
    const AnimatorTransition* transition = FindTransition();
    if (!transition)
        return false;
    // Only triggers are used up; flags and numbers keep their values. This comes before `Enter`,
    // so a trigger that a behaviour sets there is kept for a later update.
    for (const AnimatorCondition& condition : transition->when)
        if (parameters.IsPendingTrigger(condition.parameter))
            parameters.Set(condition.parameter, 0);

    // A chain of states keeps its pace: what one ran over counts towards the next.
    const double overrun = time - transition->EarliestTime() * rig->Length(stateIndex);
    // Dividing by the old speed and multiplying by the new one converts between the states' own
    // seconds. An overrun of 0.25 at speed 0.5 is 0.5 seconds, which becomes 1 in a state of speed
    // 2. A transition with conditions starts its target at 0.
    const double carried = transition->when.empty() ? std::max(0.0, overrun) / State().speed : 0;
    Enter(transition->target, carried * controller->states[transition->target].speed, transition->fade);
    return true;
}

const AnimatorTransition* Animator::FindTransition() const {
    const auto isTrigger = [this](const AnimatorCondition& condition) {
        return parameters.IsPendingTrigger(condition.parameter);
    };
    // A transition from any state may re-enter the current one only by a pending trigger.
    // Otherwise a flag that stays set would restart the state at every update.
    for (const AnimatorTransition& transition : controller->transitions)
        if (IsOpen(transition) &&
            (transition.target != stateIndex || std::ranges::any_of(transition.when, isTrigger)))
            return &transition;
    for (const AnimatorTransition& transition : State().transitions)
        if (IsOpen(transition))
            return &transition;
    return nullptr;
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    // The time is not wrapped when a motion loops, so an `after` of 3 waits for three rounds.
    return time >= transition.EarliestTime() * rig->Length(stateIndex) &&
           std::ranges::all_of(transition.when, [this](const AnimatorCondition& condition) {
               return condition.Holds(parameters);
           });
}

void Animator::Enter(int state, double seconds, float fade) {
    const AnimatorState& left = State();
    stateIndex = state;
    time = seconds;
    eventsRaisedUpTo = Rig::JustBefore(0);
    fadeSeconds = fadeLeft = fade;
    rig->Interrupt();
    // Holds the pose of the state being left, for the new one to be blended over.
    if (fade > 0)
        rig->HoldPose();
    Wake();

    // Fetched before `OnExit` is called, as a behaviour may switch to yet another state there.
    const AnimatorState& entered = State();
    Notify(left.behaviours, &AnimatorBehaviour::OnExit, *this);
    Notify(entered.behaviours, &AnimatorBehaviour::OnEnter, *this);
}

void Animator::Pose() {
    if (std::exchange(isPosing, true))
        return;
    // In reverse, a motion of 3 seconds is sampled at 2 when the time is 1.
    const auto seconds = static_cast<float>(State().reverse ? rig->Length(stateIndex) - time : time);
    // Rises from 0 to 1 as the fade runs out. Testing `fadeLeft` first also avoids a division by 0
    // when there is no fade.
    const float weight = fadeLeft > 0 ? SmoothStep(1, 0, fadeLeft / fadeSeconds) : 1;
    Guarded(this, "a pose", [&] { rig->Pose(stateIndex, seconds, weight, &parameters); });
    isPosing = false;
}

bool Animator::IsMoving() const {
    // Movement lasts until the latest transition could open, and at least to the motion's end. An
    // `after` of 3 on a motion of 2 seconds keeps it going until 6.
    float lastMoment = 1;
    for (const auto* transitions : {&std::as_const(controller->transitions), &State().transitions})
        for (const AnimatorTransition& transition : *transitions)
            lastMoment = std::max(lastMoment, transition.EarliestTime());
    return fadeLeft > 0 || rig->Loops(stateIndex) || time < lastMoment * rig->Length(stateIndex);
}

// Needs a controller. Index 0 is valid in a loaded one, since `OnLoaded` refuses a controller
// without states.
const AnimatorState& Animator::State() const {
    return controller->states[stateIndex];
}

} // namespace Engine
