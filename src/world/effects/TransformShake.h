#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Shakes its object in x and y while it is switched on, and then lets it settle where it was.
class TransformShake final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Switches it on for that many seconds.
    void Shake(float shakeTime);

    bool IsShaking = false;
    float Speed = 10;
    float Magnitude = 10;
    /// Seconds to settle.
    float DecayTime = 0.1f;

private:
    enum class ShakeState { NotShaking, Shaking, Decaying };

    void OnStart() override { Settle(); }
    void OnUpdate() override;

    Routine ToggleShakeInTime(float time);
    ShakeState NextState() const;
    void Displace();
    void Settle();

    ShakeState currentShakeState = ShakeState::NotShaking;
    glm::vec3 origPosition{0};
    float shakeStartValue = 0;
    float elapsedDecayTime = 0;
};

} // namespace Vornhalt
