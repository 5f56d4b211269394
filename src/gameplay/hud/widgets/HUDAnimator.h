#pragma once

#include "gameplay/hud/widgets/HUDElement.h"

namespace Engine {
class Animator;
}

namespace Vornhalt {

/// Drives the animator on its own object by the names of triggers.
class HUDAnimator final : public HUDElement {
public:
    void Describe(Engine::Fields& fields) override;

    void SetTrigger(std::string_view name);
    void TriggerInAnimation() { SetTrigger(InAnimation); }
    void TriggerOutAnimation() { SetTrigger(OutAnimation); }
    void TriggerActiveAnimation();
    void EnableAnimator(bool enabled);
    /// For a clip to call at its end.
    void OnAnimationComplete() { AnimationComplete(); }

    Event<> AnimationComplete;
    /// A trigger that waits for `TriggerActiveAnimation`; any trigger that is set clears it.
    std::string CurrentActiveAnimation;

private:
    void OnAwake() override;

    std::string InAnimation = "In";
    std::string OutAnimation = "Out";
    Ref<Engine::Animator> objectAnimator;
};

} // namespace Vornhalt
