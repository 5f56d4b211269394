#pragma once

#include "engine/animation/Playback.h"
#include "engine/animation/timeline/RevertLog.h"
#include "engine/core/Event.h"

#include <optional>

namespace Engine {

class TimelineAction;

/// The cutscene sequencer: plays the actions on its object and below it. While it is inactive or disabled its
/// time stands still.
class Timeline final : public Playback {
public:
    void Describe(Fields& fields) override;

    /// Goes on from the running time; from the end, when it is stopped and its speed is negative.
    void Play();
    void Pause();
    /// Reverts what is to be reverted and goes back to time 0, telling no action.
    void Stop();
    /// Moves to the end and finishes there.
    void Skip();
    bool IsPlaying() const { return state == State::Playing; }

    /// In seconds: as authored, or else up to the end of the last action.
    float Duration() const;
    float RunningTime() const { return time; }
    /// Scrubs: brings every action to where it is at that time, without triggering any.
    void SetRunningTime(float seconds);

    /// Raised when it has played or been skipped to its end, and has stopped.
    Event<> finished;
    bool loop = false;
    bool playOnEnable = false;
    /// Negative plays backwards.
    float speed = 1;

private:
    enum class State { Stopped, Paused, Playing };
    /// Where the running time is with regard to an action.
    enum class Stage { Before, During, After };

    struct Cue {
        Ref<TimelineAction> action;
        Stage stage = Stage::Before;
    };

    void OnEnable() override;
    bool Advance(float seconds) override;

    std::vector<Ref<TimelineAction>> FindActions() const;
    void Prepare();
    void RewindFor(bool isForwards);
    void Finish();
    template <class Function>
    bool VisitCues(bool isForwards, Function visit);
    Stage StageOf(const TimelineAction& action) const;
    void StepForwards(TimelineAction& action, Stage& stage) const;
    void StepBackwards(TimelineAction& action, Stage& stage) const;

    std::optional<float> duration;

    State state = State::Stopped;
    float time = 0;
    float preparedDuration = 0;
    std::vector<Cue> cues; ///< By their starts.
    RevertLog revertLog;
    int jumps = 0; ///< Tells a visit of the cues that an action has stopped or moved the timeline.
};

} // namespace Engine
