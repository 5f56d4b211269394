#pragma once

#include <glm/glm.hpp>

namespace Vornhalt {

/// A damped spring in two dimensions.
class Smoothing {
public:
    /// The step of the last update, which the owner adds to a position of its own.
    glm::vec2 Current() const { return current; }

    void SetTarget(glm::vec2 newTarget) { target = newTarget; }
    void SetVelocity(glm::vec2 newVelocity) { velocity = newVelocity; }
    /// Also brings it to rest.
    void SetValue(glm::vec2 value) {
        current = value;
        velocity = glm::vec2(0);
    }

    void UpdateSmoothing(float deltaTime) {
        velocity += (target - current) * spring * deltaTime;
        velocity *= 1 - damp * deltaTime;
        current = velocity * deltaTime;
    }

    glm::vec2 target{0};
    glm::vec2 velocity{0};
    float spring = 100;
    float damp = 0.2f;

private:
    glm::vec2 current{0};
};

} // namespace Vornhalt
