#pragma once

#include "engine/core/NameHash.h"
#include "framework/validation/PVBehaviour.h"
#include "ui/multiplayer/UIMPPlayerSlot.h"

#include <array>
#include <stack>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace Vornhalt {

class UIElement;
class UITransition;

namespace Tovrask {
class GameSession;
}

/// The panel in which up to four players join, each in a slot with a ship beside it. A joined slot moves to
/// the place of its player's number; its ship tilts with the player's stick and wears the slot's colour.
class UIPlayerJoinMenu final : public PVBehaviour {
public:
    using State = UIMPPlayerSlot::State;

    /// Degrees of tilt at a full stick.
    static constexpr float SHIP_MAXIMUM_ROTATION = 40;
    static constexpr int AnimatorHashTriggerIn = Engine::NameHash("In");
    static constexpr int AnimatorHashTriggerOut = Engine::NameHash("Out");
    static constexpr int slotCount = 4;

    UIPlayerJoinMenu();

    /// Gives the player the next free slot, whose ship flies in. The caller adds four at most.
    void AddPlayer(std::shared_ptr<PlayerSetting> player, State startState, bool instant);
    /// Frees the player's slot, whose ship flies out; nothing when the player has none.
    void RemovePlayer(const PlayerSetting& player);
    /// A number that is no slot's throws.
    void SetSlotState(int slotIndex, State state, bool instant);
    State GetSlotState(int slotIndex) const { return slotDatas.at(slotIndex).state; }
    /// Whether the slot changed its state in this update, so that one press does not count twice.
    bool HasPlayerSetStateThisFrame(int slotIndex) const;
    /// Also when nobody has joined.
    bool AreAllSlotsReady() const;
    /// -1 when the player has no slot.
    int GetSlotIndexFromPlayer(const PlayerSetting& player) const;
    /// Shows the slot's state again, such as a changed difficulty.
    void UpdateUI(int slotIndex);
    /// Frees every slot; their states stay.
    void ResetState();
    /// Tilts the slot's ship by its player's stick.
    void UpdatePlayerSteering(int slotIndex);

    /// The ships of the first slots, as many as have joined, fly in or out, and the backdrop fades.
    void TransitionIn(const Tovrask::GameSession& gameSession);
    void TransitionOut(const Tovrask::GameSession& gameSession);

    const UIMPPlayerSlot& Slot(int slotIndex) const { return *slots[slotIndex]; }

private:
    /// Where a slot and its ship stand among their anchors, as authored.
    struct SlotAnchor {
        glm::vec3 slotPosition{0};
        glm::vec3 shipPosition{0};
        glm::vec3 shipScale{1};
    };

    struct SlotData {
        State state = State::WaitingToJoin;
        int lastChangedStateAtFrame = 0;
        Ref<UIElement> shipAvatar;
        Ref<Engine::Animator> shipAnimator;
        Ref<UITransition> labelTransition;
    };

    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;

    void UpdateSlotState(bool instant);
    void MoveSlot(int slotIndex, const SlotAnchor& anchor, bool instant);
    void ShowLight(int slotIndex);
    void ShowColor(int slotIndex);
    void ResetFreeSlots();
    void FadeBackdrop(bool isIn);

    /// The resting turn of every ship.
    const glm::quat SHIP_ORIGINAL_ROTATION;
    std::array<SlotAnchor, slotCount> slotAnchors;
    std::array<Ref<UIMPPlayerSlot>, slotCount> slots;
    std::array<SlotData, slotCount> slotDatas;
    Ref<Engine::CanvasGroup> backDropGroup;
    /// The next free slot on top; a slot that is freed is given out again first.
    std::stack<int> freeSlotIndices;
};

} // namespace Vornhalt
