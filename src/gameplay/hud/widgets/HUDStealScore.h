#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Animator;
}

namespace Vornhalt {

/// A marker that carries stolen points from one player to another, and explodes there.
class HUDStealScore final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Between two local positions.
    void Animate(glm::vec3 from, glm::vec3 to, Action whenComplete);
    /// Stops it where it is, and completes.
    void Reset();

private:
    void OnValidation(const OperationResultHandler& handler) override;
    Routine Fly(glm::vec3 from, glm::vec3 to);

    float duration = 1; ///< Of the flight, in unscaled seconds.
    Ref<Engine::Animator> animator;
    Action onComplete;
};

} // namespace Vornhalt
