#pragma once

#include "framework/time/TimerInstance.h"
#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/ModeType.h"

#include <array>
#include <optional>

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class Pickup;
class ShipIndicatorEffect;

/// The marks that notes run into: three in List sections, four in Bounce sections, none in free flight. A tap
/// belongs to the nearest of them, also while the player's options hide them.
class ShipTimingIndicator final : public PVBehaviour {
public:
    static constexpr int laneCount = 4;

    void Describe(Engine::Fields& fields) override;

    void TriggerIn(ModeType modeType);
    void TriggerOut();
    /// Pulses: a note's time has come.
    void TriggerTick();
    /// Shows or hides it as the player's options now say.
    void Refresh();
    void Reset();

    /// A burst on the note's mark, or a sweep for a turn.
    void PlayPickupEffect(const Pickup& pickup);
    /// Every hit is reported here. The marks do not show how well it was timed.
    void SetTimingIsOk(bool /*isTimingOk*/) {}

    /// Where a lane's mark is in the world, counting from the left.
    glm::vec3 LanePosition(int lane) const;
    Ref<Engine::SpriteRenderer> LaneMark(int lane) const { return indicatorSpriteRenderers.at(lane); }

    /// Keeps it at the distance where notes are judged.
    bool updateTimingOffsetPosition = false;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnAwake() override;
    void OnUpdate() override;

    void SetSpriteRendererVisible(ModeType modeType, bool visible, bool forceSetVisibility);
    void LayOutLanes(ModeType modeType);
    void CancelTimer();
    void OnModeChange(ModeType newMode);
    void OnEnterFreefly();
    void OnExitFreefly(ModeType modeType);
    void OnUpdateTimingOffsetValueChanged();
    void FollowShip();

    void PlayEffect(ShipIndicatorEffect& effect, int lane);
    ShipIndicatorEffect& GetEffectFromPool();
    ShipIndicatorEffect& GetSwipeLeftEffect();
    ShipIndicatorEffect& GetSwipeRightEffect();
    Ref<ShipIndicatorEffect> CreateEffect(Ref<ShipIndicatorEffect> source);

    float pickupSpacingBounce = 3.5f;
    float pickupSpacingList = 3.5f;
    Ref<ShipIndicatorEffect> effectTemplate;
    Ref<ShipIndicatorEffect> effectSwipeLeftTemplate;
    Ref<ShipIndicatorEffect> effectSwipeRightTemplate;

    Ref<Tovrask::Player> player;
    /// Left, middle, right and far right.
    std::array<Ref<Engine::SpriteRenderer>, laneCount> indicatorSpriteRenderers;
    Ref<Engine::Animator> indicatorAnimator;
    std::vector<Ref<ShipIndicatorEffect>> effectPool;
    Ref<ShipIndicatorEffect> swipeLeft;
    Ref<ShipIndicatorEffect> swipeRight;

    /// Switches the marks off once they have faded.
    std::optional<TimerInstance> timer;
    /// Where it was before it went to the judging distance.
    glm::vec3 manualOffsetPosition{0};
    ModeType lastModeType = ModeType::None;
    bool lastPositionUpdateFlag = false;
    bool isVisible = true;
    /// Shown, or fading in.
    bool isIn = true;
};

} // namespace Vornhalt
