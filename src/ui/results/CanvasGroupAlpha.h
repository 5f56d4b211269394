#pragma once

#include "audio/cutscene/PercentAction.h"

namespace Vornhalt {

/// A timeline action that fades the canvas groups of its actors. It passes over an actor without one.
class CanvasGroupAlpha final : public PercentAction {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Apply(Engine::SceneObject& actor, float percent) override;
    /// Moved to its very start, it shows its end.
    void SetTime(Engine::SceneObject& actor, float time) override;
    void CacheState(Engine::SceneObject& actor, Engine::RevertLog& log) override;

    DataFloatField startValue{0};
    DataFloatField endValue{1};
    DataFloatField minPercent{0};
};

} // namespace Vornhalt
