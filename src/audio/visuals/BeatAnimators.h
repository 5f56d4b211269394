#pragma once

#include "engine/math/Curve.h"
#include "framework/Vocabulary.h"
#include "framework/math/TransformState.h"
#include "world/level/UpdateListener.h"

namespace Vornhalt {

/// Has one scale on each beat and goes to another before the next.
class ScaleOnBeat final : public UpdateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateGame(double currentTime, float secondsPerBeat) override;

private:
    glm::vec3 OnScale{1};
    glm::vec3 OffScale{0};
    /// Over one beat.
    Engine::Curve Tween = Engine::Curve::Linear(0, 0, 1, 1);
};

/// Moves parts between two poses each, over and over, in time with the beat. The lists run in parallel.
class AnimateToBeat final : public UpdateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateGame(double currentTime, float secondsPerBeat) override;

private:
    void OnStart() override { tween.wrapMode = Engine::WrapMode::Loop; }

    std::vector<Ref<Engine::Transform>> movingParts;
    std::vector<TransformState> In;
    std::vector<TransformState> Out;
    /// Cycles a beat.
    std::vector<float> TimeScales;
    /// Over one cycle.
    Engine::Curve tween = Engine::Curve::EaseInOut(0, 0, 1, 1);
};

} // namespace Vornhalt
