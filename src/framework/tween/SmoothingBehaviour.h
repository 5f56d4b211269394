#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/Smoothing.h"

namespace Vornhalt {

/// A `Smoothing` that content tunes and another component advances.
class SmoothingBehaviour final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Smoothing& GetSmoothing() { return smoothing; }
    void UpdateSmoothing(float deltaTime) { smoothing.UpdateSmoothing(deltaTime); }

private:
    Smoothing smoothing;
};

} // namespace Vornhalt
