#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class RevertLog;

/// What becomes of the values that an action has changed when its timeline stops.
enum class RevertMode { Keep, Revert };

/// Something that happens during a stretch of the nearest `Timeline` on its object or above it. Times given
/// to it are seconds from its own start. A disabled one is passed over.
class TimelineAction : public Component {
public:
    void Describe(Fields& fields) override;

    /// Playing forwards reaches its start.
    virtual void Trigger() {}
    /// Each update while it runs, in either direction; never for an action that takes no time.
    virtual void UpdateTime(float /*time*/) {}
    /// Playing forwards reaches its end, or the timeline is moved to there or beyond.
    virtual void End() {}
    /// Playing backwards reaches its end.
    virtual void ReverseTrigger() {}
    /// Playing backwards passes its start, or the timeline is moved to before that.
    virtual void ReverseEnd() {}
    /// The timeline is moved into its stretch.
    virtual void SetTime(float time) { UpdateTime(time); }

    /// Records what it is going to change. Asked before any action runs, when its mode is `Revert`.
    virtual void CacheState(RevertLog&) {}

    float start = 0;
    float duration = 0;
    RevertMode runtimeRevertMode = RevertMode::Keep;
};

/// An action that is done to each of its actors that still exists: its own object when it names none.
class ActorAction : public TimelineAction {
public:
    void Describe(Fields& fields) override;

    void Trigger() final;
    void UpdateTime(float time) final;
    void End() final;
    void ReverseTrigger() final;
    void ReverseEnd() final;
    void SetTime(float time) final;
    void CacheState(RevertLog& log) final;

    virtual void Trigger(SceneObject& /*actor*/) {}
    virtual void UpdateTime(SceneObject& /*actor*/, float /*time*/) {}
    virtual void End(SceneObject& /*actor*/) {}
    virtual void ReverseTrigger(SceneObject& /*actor*/) {}
    virtual void ReverseEnd(SceneObject& /*actor*/) {}
    virtual void SetTime(SceneObject& actor, float time) { UpdateTime(actor, time); }
    virtual void CacheState(SceneObject& /*actor*/, RevertLog&) {}

    std::vector<Ref<SceneObject>> actors;

private:
    template <class Function>
    void ForEachActor(Function function);
};

} // namespace Engine
