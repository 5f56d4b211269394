#pragma once

#include "gameplay/hud/widgets/HUDElement.h"
#include "gameplay/scoring/BattleHandler.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Vornhalt {

class HUDAnimator;

/// The icon of an attack that a player holds or suffers.
class HUDIcon final : public HUDElement {
public:
    void Describe(Engine::Fields& fields) override;

    /// Before the icon has started, the trigger waits until it does.
    void TriggerAnimation(std::string_view name);
    void RunPickupAnimation() { TriggerAnimation("SpawnGood"); }
    void RunUseAnimation() { TriggerAnimation("Despawn"); }
    /// Completes at once.
    void RunFailAnimation();
    void RunGetAffected(BattleHandler::AfflictionType type);
    void RunEndAffected() { TriggerAnimation("Despawn"); }

    void OnComplete() { std::exchange(OnCompleteCallback, nullptr)(); }
    void Reset() { SetViewModelUpdateFunction(nullptr); }
    /// Stops listening to its animator.
    void Dispose();

    /// Runs once, when an animation next ends.
    Action OnCompleteCallback;
    bool UseAnimatorInParent = true;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;

    Ref<Engine::SpriteRenderer> IconImage;
    Ref<HUDAnimator> hudAnimator;
    std::vector<std::string> preStartQueue;
};

/// The four players' icons.
class HUDIconHolder final : public PVBehaviour {
public:
    static constexpr int iconCount = 4;

    void Describe(Engine::Fields& fields) override;

    std::vector<Ref<Engine::Sprite>> playerIcons = std::vector<Ref<Engine::Sprite>>(iconCount);

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt
