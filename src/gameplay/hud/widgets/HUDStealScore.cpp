/*
 * Flies a marker between two local positions in a routine, then has its animator explode it.
 * Animate stores the completion action and starts the flight. The action runs after the
 * explosion's wait, or earlier through Reset.
 */
#include "gameplay/hud/widgets/HUDStealScore.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "framework/math/Easing.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDStealScore);

namespace {

constexpr float explosionSeconds = 0.5f;

} // namespace

void HUDStealScore::Describe(Engine::Fields& fields) {
    fields("duration", duration);
}

void HUDStealScore::OnValidation(const OperationResultHandler& /*handler*/) {
    animator = GetElement<Engine::Animator>();
}

void HUDStealScore::Animate(glm::vec3 from, glm::vec3 to, Action whenComplete) {
    onComplete = std::move(whenComplete);
    const glm::vec3 tail = from - to;
    // The angle points from the destination back to the start: a flight from (0, 0) to (0, -5) has
    // the tail (0, 5) and turns by 90 degrees.
    Transform().SetLocalEulerAngles({0, 0, std::atan2(tail.y, tail.x) * Engine::degreesPerRadian});
    StopAllRoutines();
    StartRoutine(Fly(from, to));
}

void HUDStealScore::Reset() {
    StopAllRoutines();
    std::exchange(onComplete, nullptr)();
}

Routine HUDStealScore::Fly(glm::vec3 from, glm::vec3 to) {
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::UnscaledDelta()) {
        Transform().SetLocalPosition(
            glm::mix(from, to, InCommon::Easing::EaseInQuad(0, 1, elapsed / duration)));
        co_yield nextStep;
    }
    Transform().SetLocalPosition(to);
    animator->SetTrigger("Explode");
    co_yield Engine::WaitForSeconds(explosionSeconds);
    // The field is emptied before the action runs, so an action that calls Animate again does not
    // lose the new one.
    std::exchange(onComplete, nullptr)();
}

} // namespace Vornhalt
