/*
 * Runs a timeline's actions as its time moves. `Prepare` gathers them into cues, each with the
 * stage last reached, and `Advance` moves the time and steps every cue, in reverse order when
 * playing backwards. `SetRunningTime` instead works the stages out afresh. Actions may stop or
 * move the timeline from within their callbacks, so `Stop` and `SetRunningTime` count up `jumps`,
 * and whoever is visiting the cues gives up when that has changed.
 */
#include "engine/animation/timeline/Timeline.h"

#include "engine/animation/timeline/TimelineAction.h"
#include "engine/content/Fields.h"
#include "engine/core/Guarded.h"

namespace Engine {

ENGINE_REGISTER(Timeline);

void Timeline::Describe(Fields& fields) {
    Playback::Describe(fields);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("speed", speed);
    fields.AddMethod("Play", this, &Timeline::Play);
    fields.AddMethod("Pause", this, &Timeline::Pause);
    fields.AddMethod("Stop", this, &Timeline::Stop);
    fields.AddMethod("Skip", this, &Timeline::Skip);
}

/// False when an action has stopped or moved the timeline.
template <class Function>
bool Timeline::VisitCues(bool isForwards, Function visit) {
    const int jumpsBefore = jumps;
    for (std::size_t i = 0; i < cues.size() && jumps == jumpsBefore; ++i) {
        const std::size_t index = isForwards ? i : cues.size() - 1 - i;
        // A copy, because the visit may stop and prepare the timeline again, which clears `cues`.
        // The stage is stored only if no jump has happened, or it would overwrite a newer one.
        Cue cue = cues[index];
        if (cue.action && cue.action->IsEnabled())
            Guarded(cue.action.Get(), "a timeline", [&] { visit(*cue.action, cue.stage); });
        if (jumps == jumpsBefore)
            cues[index] = cue;
    }
    return jumps == jumpsBefore;
}

void Timeline::Play() {
    // Only a stopped timeline is prepared and rewound. One that is paused, as it also is after
    // scrubbing from a stop, goes on from its time.
    if (state == State::Stopped) {
        Prepare();
        RewindFor(speed >= 0);
    }
    state = State::Playing;
    Wake();
}

void Timeline::Pause() {
    if (state == State::Playing)
        state = State::Paused;
}

void Timeline::Stop() {
    ++jumps;
    state = State::Stopped;
    time = 0;
    revertLog.Revert();
}

void Timeline::Skip() {
    SetRunningTime(Duration());
    Finish();
}

float Timeline::Duration() const {
    if (duration)
        return std::max(0.f, *duration);
    // While prepared, the measured length is reused instead of searching the tree again.
    if (state != State::Stopped)
        return preparedDuration;
    float end = 0;
    for (const Ref<TimelineAction>& action : FindActions())
        end = std::max(end, action->start + action->duration);
    return end;
}

void Timeline::SetRunningTime(float seconds) {
    if (state == State::Stopped)
        Prepare();
    ++jumps;
    time = Clamp(seconds, 0, Duration());

    // Of the actions that write one value, the latest that has begun has the last word, or else the first.
    const bool isUndisturbed = VisitCues(false, [this](TimelineAction& action, Stage& stage) {
        // This pass stores the stages that the next one reads, so the second may run only if the
        // first got through undisturbed.
        stage = StageOf(action);
        if (stage == Stage::Before)
            action.ReverseEnd();
    });
    if (!isUndisturbed)
        return;
    VisitCues(true, [this](TimelineAction& action, Stage& stage) {
        if (stage == Stage::After)
            action.End();
        if (stage != Stage::During)
            return;
        // Resting exactly on the start counts as not begun, so that the next step forwards still
        // triggers the action.
        if (time == action.start)
            stage = Stage::Before;
        action.SetTime(time - action.start);
    });
}

void Timeline::OnEnable() {
    // A timeline disabled while playing has dropped off the list of woken playbacks. `Play` wakes
    // it again without rewinding.
    if (playOnEnable || IsPlaying())
        Play();
}

bool Timeline::Advance(float seconds) {
    if (!IsPlaying())
        return false;
    const bool isForwards = speed >= 0;
    const float length = Duration();
    const float reached = time + seconds * speed;
    time = Clamp(reached, 0, length);
    const bool isUndisturbed = VisitCues(isForwards, [&](TimelineAction& action, Stage& stage) {
        isForwards ? StepForwards(action, stage) : StepBackwards(action, stage);
    });

    if (isUndisturbed && time == (isForwards ? length : 0)) {
        if (loop && length > 0) {
            RewindFor(isForwards);
            // Carries the overshoot into the next lap: with a length of 4, reaching 4.2 goes on
            // from 0.2, and backwards -0.2 goes on from 3.8. The actions see that time in the next
            // update. The clamp limits an update to one lap.
            time = Clamp(reached + (isForwards ? -length : length), 0, length);
        } else {
            Finish();
        }
    }
    return IsPlaying();
}

std::vector<Ref<TimelineAction>> Timeline::FindActions() const {
    std::vector<Ref<TimelineAction>> actions =
        Owner().GetComponentsInChildren<TimelineAction>(Inactive::Include);
    // Actions below a nested timeline belong to that one.
    std::erase_if(actions, [this](Ref<TimelineAction> action) {
        return action->Owner().GetComponentInParent<Timeline>().Get() != this;
    });
    std::ranges::stable_sort(actions, {}, [](Ref<TimelineAction> action) { return action->start; });
    return actions;
}

void Timeline::Prepare() {
    // Must come before the state changes, since `Duration` measures the actions only while stopped
    // and afterwards returns this very field.
    preparedDuration = Duration();
    state = State::Paused;
    cues.clear();
    for (const Ref<TimelineAction>& action : FindActions())
        cues.push_back({action});
    VisitCues(true, [this](TimelineAction& action, Stage&) {
        if (action.runtimeRevertMode == RevertMode::Revert)
            action.CacheState(revertLog);
    });
}

// Puts all actions ahead in the direction of play: none begun at time 0, or all over at the end.
void Timeline::RewindFor(bool isForwards) {
    time = isForwards ? 0 : Duration();
    for (Cue& cue : cues)
        cue.stage = isForwards ? Stage::Before : Stage::After;
}

void Timeline::Finish() {
    // Stops first, so that a listener finds the timeline stopped and may start it again.
    Stop();
    finished();
}

// An action from 2 lasting 3 is before at 1, during from 2 on, and after from 5 on. One that takes
// no time is never during.
Timeline::Stage Timeline::StageOf(const TimelineAction& action) const {
    // At time 0 nothing has happened yet, not even what takes no time.
    if (time >= action.start + action.duration)
        return time > 0 ? Stage::After : Stage::Before;
    return time < action.start ? Stage::Before : Stage::During;
}

// A step that leaps over a whole action still triggers and ends it, in that order, without an
// `UpdateTime`. If `Trigger` makes the timeline jump, nothing more is told to the action.
void Timeline::StepForwards(TimelineAction& action, Stage& stage) const {
    const int jumpsBefore = jumps;
    if (stage == Stage::Before && time >= action.start) {
        stage = Stage::During;
        action.Trigger();
    }
    if (stage != Stage::During || jumps != jumpsBefore)
        return;
    if (time < action.start + action.duration)
        return action.UpdateTime(time - action.start);
    stage = Stage::After;
    action.End();
}

// The mirror of `StepForwards`: an action from 2 lasting 3 is entered once the time is 5 or less
// and left at 2 or less.
void Timeline::StepBackwards(TimelineAction& action, Stage& stage) const {
    const int jumpsBefore = jumps;
    if (stage == Stage::After && time <= action.start + action.duration) {
        stage = Stage::During;
        action.ReverseTrigger();
    }
    if (stage != Stage::During || jumps != jumpsBefore)
        return;
    if (time > action.start)
        return action.UpdateTime(time - action.start);
    stage = Stage::Before;
    action.ReverseEnd();
}

} // namespace Engine
