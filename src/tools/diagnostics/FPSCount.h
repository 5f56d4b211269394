#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/DebugDraw.h"

namespace Vornhalt {

/// Writes the smoothed frame time and rate in red along the top of the screen.
class FPSCount final : public Engine::Component {
public:
    /// The label's height is the screen's height over this.
    static constexpr int heightShare = 50;

    /// Seconds.
    float DeltaTime() const { return deltaTime; }
    /// What the label says now.
    std::string Text() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Rect rect;
    Engine::DebugDraw::LabelStyle style;
    float deltaTime = 0;
};

} // namespace Vornhalt
