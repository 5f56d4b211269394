#pragma once

#include "audio/cutscene/LinkedValues.h"
#include "engine/animation/timeline/TimelineAction.h"

namespace Vornhalt {

/// How the run of a timeline action becomes its percent, in which 1 stands for a hundred.
class PercentRange {
public:
    void Describe(Engine::Fields& fields);

    /// `transition` goes from 0 at the action's start to 1 at its end.
    float At(float transition) const;
    /// An action that takes no time is at its end as soon as it starts.
    float AtTime(float time, float duration) const;

private:
    DataCurveField Curve{Engine::Curve::Linear(0, 0, 1, 1)};
    bool useCurve = false;
    DataFloatField startPercent{0};
    DataFloatField endPercent{1};
};

/// An action that does something to its actors according to its percent.
class PercentAction : public Engine::ActorAction {
public:
    void Describe(Engine::Fields& fields) override;

private:
    virtual void Apply(Engine::SceneObject& actor, float percent) = 0;

    void UpdateTime(Engine::SceneObject& actor, float time) final {
        Apply(actor, range.AtTime(time, duration));
    }
    void End(Engine::SceneObject& actor) final { Apply(actor, range.At(1)); }
    void ReverseTrigger(Engine::SceneObject& actor) final { ReverseEnd(actor); }
    void ReverseEnd(Engine::SceneObject& actor) final { Apply(actor, range.At(0)); }

    PercentRange range;
};

} // namespace Vornhalt
