/*
 * Moves an object about its resting place with noise, driven by a three-state machine that each
 * update steps once. NextState derives the state from IsShaking, the state before and the decay
 * time spent; leaving rest records the position, and the end of the decay puts it back. Shake
 * merely holds IsShaking on for a time through a routine.
 */
#include "world/effects/TransformShake.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "world/effects/ShakeNoise.h"

namespace Vornhalt {

ENGINE_REGISTER(TransformShake);

void TransformShake::Describe(Engine::Fields& fields) {
    fields("IsShaking", IsShaking);
    fields("Speed", Speed);
    fields("Magnitude", Magnitude);
    fields("DecayTime", DecayTime);
    fields.AddMethod("Shake", this, &TransformShake::Shake);
}

void TransformShake::Shake(float shakeTime) {
    StartRoutine(ToggleShakeInTime(shakeTime));
}

Routine TransformShake::ToggleShakeInTime(float time) {
    IsShaking = true;
    for (float elapsed = 0; elapsed < time; elapsed += Engine::Time::Delta())
        co_yield nextStep;
    IsShaking = false;
}

void TransformShake::OnUpdate() {
    // NextState runs before the exchange stores its result, so it still sees the old state.
    const ShakeState previous = std::exchange(currentShakeState, NextState());
    if (currentShakeState == ShakeState::NotShaking) {
        if (previous == ShakeState::Decaying)
            Settle();
        return;
    }
    if (previous == ShakeState::NotShaking) {
        // Taken only when coming from rest; during a shake or decay the local position already has
        // an offset in it.
        origPosition = Transform().LocalPosition();
        shakeStartValue = RandomShakeStart();
    }
    if (Engine::Time::Scale() != 0)
        Displace();
}

TransformShake::ShakeState TransformShake::NextState() const {
    if (IsShaking)
        return ShakeState::Shaking;
    const bool isSettling = currentShakeState == ShakeState::Shaking ||
                            (currentShakeState == ShakeState::Decaying && elapsedDecayTime < DecayTime);
    return isSettling ? ShakeState::Decaying : ShakeState::NotShaking;
}

void TransformShake::Displace() {
    float damping = 1;
    if (currentShakeState == ShakeState::Decaying) {
        elapsedDecayTime += Engine::Time::Delta();
        // Falls along a quarter cosine: halfway through the decay about 0.71 is left. Once the
        // time is up, 0 is used without dividing, which also covers a DecayTime of 0.
        damping = elapsedDecayTime < DecayTime ? std::cos(elapsedDecayTime / DecayTime * Engine::pi / 2) : 0;
    }
    const glm::vec2 offset = ShakeNoise(shakeStartValue + Speed * Engine::Time::Real()) * damping * Magnitude;
    Transform().SetLocalPosition(origPosition + glm::vec3(offset, 0));
}

void TransformShake::Settle() {
    Transform().SetLocalPosition(origPosition);
    elapsedDecayTime = 0;
}

} // namespace Vornhalt
