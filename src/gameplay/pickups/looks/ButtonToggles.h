#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Vornhalt {

class Pickup;

/// Opens the pickup that it is part of, through the animator beside it, while that pickup's button is down.
class ToggleAnimatorTriggerOnButtonDown final : public Engine::Component {
    void OnStart() override;
    void OnUpdate() override;

    Ref<Pickup> pickup;
    Ref<Engine::Animator> animator;
};

/// Hides the renderer beside it while the button of the pickup that it is part of is down.
class ToggleRendererOnButtonDown final : public Engine::Component {
    void OnStart() override;
    void OnUpdate() override;

    Ref<Pickup> pickup;
    Ref<Engine::Renderer> rend;
};

} // namespace Vornhalt
