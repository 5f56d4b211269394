#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/signals/DataChange.h"

#include <map>
#include <set>
#include <vector>

namespace Engine {
class Material;
class Random;
} // namespace Engine

namespace Vornhalt {

class EntityDatabase;
class PlayerHUD;
struct StarPickupData;

namespace Tovrask {
class Player;
}

/// A player's boost meter, which completed star sets fill and a boost drains, and their place among the
/// players. It also holds the rules for attacks between players, which no mode of play uses.
class BattleHandler final : public Engine::Component, public DataModel::INotifyDataChange {
public:
    enum class AfflictionType {
        DoublePoints,
        InversedSteering,
        Shield,
        DistortedGlass,
        AutoPilot,
        DrumMachine,
        NumAttacks
    };

    static constexpr float BOOST_ACTIVATION_THRESHOLD = 0.5f;

    /// Sorts the song's players by their index.
    void Setup(Tovrask::Player& owner, std::vector<Ref<Tovrask::Player>>& allPlayers, bool isMultiplayer,
               Ref<EntityDatabase> entityDatabase);
    void Reset();
    void Dispose();

    /// The meter, 0..1.
    float Boost() const { return boost; }
    bool IsBoostAvailable() const { return boost >= BOOST_ACTIVATION_THRESHOLD; }
    void ForceStopBoost();

    /// How many players have a higher percent, so 0 for the first and for all who tie with them.
    int Place() const;
    bool IsInTheLead() const { return Place() == 0; }

    /// The note is in a star set that has not failed.
    bool CanPickUpSet(const StarPickupData& data) const;
    bool HasFailedPickupSet(int starSet) const { return failedPickupSets.contains(starSet); }
    /// Fills a quarter of the meter, unless the set has failed.
    void SucceedStarPickupStreak(int starSet);
    void FailStarPickup(int starSet);
    /// The callback runs once, when that set fails.
    void SubscribeToStarSetFailEvent(int id, Action onEventCallback);

    /// Whether it helps its target.
    static bool IsAttackPositive(AfflictionType affliction);
    /// For a player at that position, counted from 1.
    AfflictionType GetWeightedRandomAttack(int position) const;
    /// A player holds one at most.
    void GetPowerUp(AfflictionType affliction);
    const std::vector<AfflictionType>& Inventory() const { return inventory; }
    void SetPowerupMaterials(std::vector<Ref<Engine::Material>> materials);
    Ref<Engine::Material> GetMaterialForPowerup(AfflictionType affliction) const;
    /// The player whom the stick was aimed at, in the call in which it is let go; otherwise -1.
    int GetPlayerIndexToAttackWithRightStick(int joystickId, int playerCount);
    /// A point of this player's view that lies towards the other's part of the screen.
    glm::vec3 GetViewportToOtherPlayer(int other) const;
    glm::vec3 GetPositionToOtherPlayer(int other) const;
    static double NextDouble(Engine::Random& rng, double min, double max);

    bool IsSetup = false;
    bool IsMultiplayer = false;
    bool IsBoostActive = false;
    /// By affliction.
    std::vector<Ref<Engine::Material>> powerupMaterials;

    /// The meter's old and new value.
    Event<float, float> BoostValueChanged;
    Event<bool> BoostStateChanged;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void UpdateBoost();
    bool IsBoostAskedFor() const;
    void SetBoost(float value);
    void OnSetBoostActive(bool on) { IsBoostActive = on; }
    int AimedPlayer(glm::vec2 direction, int playerCount) const;

    float boost = 0;
    std::vector<AfflictionType> inventory;
    std::map<int, std::vector<Action>> pickupFailDelegates;
    std::set<int> failedPickupSets;
    Ref<PlayerHUD> playerHUD;
    Ref<Tovrask::Player> player;
    std::vector<Ref<Tovrask::Player>> allPlayersInOrder;
    bool isSelectingTarget = false;
    int selectedPlayerIndex = -1;
};

} // namespace Vornhalt
