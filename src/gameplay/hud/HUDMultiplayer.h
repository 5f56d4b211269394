#pragma once

#include "framework/pools/ProceduralPool.h"
#include "gameplay/hud/widgets/HUDElement.h"
#include "gameplay/scoring/BattleHandler.h"

#include <array>
#include <deque>

#include <glm/vec3.hpp>

namespace Engine {
class Camera;
class LineRenderer;
} // namespace Engine

namespace Vornhalt {

class HUDAnimator;
class HUDIcon;

namespace Tovrask {
class Player;
}

/// The battle items of one player in a song for several: the one held, its use or failure, and those
/// suffered, with the shield and inverted-steering effects. It rides on the player's ship.
class HUDMultiplayer final : public HUDElement {
public:
    using AfflictionType = BattleHandler::AfflictionType;
    static constexpr int typeCount = static_cast<int>(AfflictionType::NumAttacks);

    void Describe(Engine::Fields& fields) override;

    /// Hangs the panel on the ship of that player, at a fifth of its size.
    void Setup(int playerIndex, const std::vector<Ref<Tovrask::Player>>& players, bool isBattleMode);
    /// Held items are shown one at a time, in the order in which they came.
    void ShowInventoryPickupIcon(AfflictionType type);
    /// The held item flies to that point of the camera's view, over 1.5 seconds.
    void ShowAttackUse(glm::vec3 viewportTarget, Ref<Engine::Camera> camera);
    void ShowAttackFail();
    /// An item that somebody uses on this player flies in from that point of the camera's view.
    void ShowAfflictionEffect(int instigatorIndex, const BattleHandler& handler, AfflictionType type,
                              int numPlayers, glm::vec3 fromViewport, Ref<Engine::Camera> camera);
    void DisplayFX(bool enabled, int numPlayers, AfflictionType type);
    void EndEffectAttack(AfflictionType type, int numPlayers);
    void Reset() {}
    glm::vec3 GetInventoryIconPosition() const;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;

    void AddToPool(AfflictionType type, ProceduralPool& pool, Ref<Engine::Transform> parent,
                   bool useParentAnimator);
    Ref<HUDIcon> GetFromPool(ProceduralPool& pool, AfflictionType type);
    void ShowNextInventoryIcon();
    static std::string PoolId(AfflictionType type);

    std::string ShieldHolderText = "*/ShieldHolder";
    std::string InvertedFXText = "*/Inverted";
    Ref<HUDIcon> DoublePointsIcon;
    Ref<HUDIcon> InvertedIcon;
    Ref<HUDIcon> ShieldIcon;
    Ref<HUDIcon> DistortIcon;
    Ref<HUDIcon> DrumMachineIcon;
    Ref<HUDIcon> AutoPilotIcon;
    Ref<Engine::LineRenderer> AimTemplate;

    Ref<HUDAnimator> ShieldFXHolder;
    Ref<HUDElement> InvertedFXHolder;
    /// The template of each type, by its number.
    std::array<Ref<HUDIcon>, typeCount> attackTypeIcon;
    ProceduralPool inventoryIconPool;
    ProceduralPool effectIconPool;
    Ref<HUDIcon> inventoryIcon;
    /// Its front is the one on show.
    std::deque<AfflictionType> inventoryIconQueue;
    std::array<Ref<HUDIcon>, typeCount> activeIcons;
    Ref<Engine::Transform> multiplayerPickupHolder;
    glm::vec3 inventoryIconLocalPosition{0, -2, -2};
};

} // namespace Vornhalt
