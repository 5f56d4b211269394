#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class TrailRenderer;
}

namespace Vornhalt {

/// Fades the width and tint of the trail renderer beside it in and out, on the game clock. It starts hidden.
class TrailRendererValueChanger final : public Engine::Component {
public:
    /// A duration that is not above 0 means a second.
    void Show(bool doShow, float transitionDuration);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void SetStrength(float strength);

    Ref<Engine::TrailRenderer> trail;
    float startWidth = 0;
    float endWidth = 0;
    double startTime = 0;
    float duration = 1;
    bool show = false;
};

} // namespace Vornhalt
