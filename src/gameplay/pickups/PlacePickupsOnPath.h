#pragma once

#include "framework/pools/SceneObjectPool.h"
#include "gameplay/pickups/EffectEntity.h"
#include "gameplay/pickups/Holes.h"

#include <array>

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class EntityDatabase;
class Pickup;
class PickupJob;
class PickupPool;
struct ModeSet;

/// Keeps all that lies on one player's track: pickups, gates and holes. It moves them by the song's clock,
/// finds the notes that were missed, and gives back to the pools what has been left behind.
class PlacePickupsOnPath final : public Engine::Component {
public:
    PlacePickupsOnPath();
    ~PlacePickupsOnPath() override;

    using GateType = Vornhalt::GateType;
    /// From when to when, in song time.
    using Zones = std::vector<std::pair<double, double>>;

    /// Where a pickup or a gate waits, out of sight, until it is first placed.
    static constexpr glm::vec3 OffGrid{1000};

    /// A switch for diagnostics: while it is set, no pickup is moved here.
    static bool& UseJobs();

    void Describe(Engine::Fields& fields) override;

    void Setup(std::shared_ptr<PickupPool> pickupPool, Ref<Tovrask::Player> owner,
               const EntityDatabase& database);
    /// Empties the track. The pool is shared, so this takes back the pickups of every player.
    void Cleanup();
    /// Once in each update, before the steering. Does nothing while the game clock stands still.
    void ManualUpdate();
    /// After all updates: with `UseJobs` set, puts the poses of a job's run in place.
    void CompleteManualUpdate();

    /// Appends a pickup to the live ones; unset when no template fits. `Pickup::OnSpawned` is up to the
    /// caller.
    Ref<Pickup> Spawn(const TrackEntity& entity);
    void CreateGate(GateType gateType, double localTime, const ModeSet& modeSet);
    void AddHole(double start, double length) { holes.Add(start, length); }
    bool IsWithinHole(double time) const { return holes.Contain(time); }
    void SetFreeflyZones(Zones zones) { freeflyZones = std::move(zones); }

    /// After a miss: the notes of the grace period no longer break the streak, and none raises the tier.
    void MakePickupsOptional();
    /// Marks the first note that is at least three beats away, or else the next to be spawned.
    void MakeLevelUpPickup(int level);
    /// The first live pickup of one of these kinds whose `Time` is exactly that.
    Ref<Pickup> FindPickupAtTime(double time, std::span<const EntityType> entityTypes) const;
    /// Records that the hold with that `Time` was missed or let go.
    void StrumholdFailed(double pickupPositionTime, ModeType mode);
    void UpdateShowL1();

    /// How fast the track goes by, in units a second.
    float Speed() const;
    /// The speed by which things are laid out. In the lead-in it is that of the streak tier.
    float SpeedAt(double songTime) const;
    /// The distance along the track of something that is due at `pickupTime`.
    float TimeToZ(float speed, double currentTime, double pickupTime) const;

    /// In the order in which they were spawned. `Spawn` appends to it, also when a hit starts a hold.
    const std::vector<Ref<Pickup>>& GetActivePickups() const { return activePickups; }
    /// Those of them that are at most half a beat late.
    const std::vector<Ref<Pickup>>& ClosestTimablePickups() const { return closestTimablePickups; }
    std::span<const EffectEntity> Gates() const { return gates; }
    const Zones& FreeflyZones() const { return freeflyZones; }

    /// The data-parallel placement, which nothing in the game makes.
    std::unique_ptr<PickupJob> job;
    /// The height of the pickups above the track's centre line.
    float VerticalOffset = -3;
    /// The level's road is closed, and not one in space.
    bool roadNormal = true;
    /// The start and the end of each of the nearest holes as distances along the track, and then zeros.
    std::array<float, 16> holesArray{};

private:
    /// The holds that have been spawned in one kind of section.
    struct HoldRecords {
        std::vector<TrackEntity> intact;
        std::vector<TrackEntity> failed;
    };

    Ref<Pickup> TakeFromPool(const TrackEntity& entity);
    void ShowStarSet(Pickup& pickup);
    HoldRecords* HoldsOf(ModeType mode);
    int EntityLayer() const;

    void CheckPassedPickups();
    void CheckPassedPickup(Pickup& pickup);
    void RecycleAndCollect(double now);
    void MovePickups(float speed, double now);
    void UpdateGates(float speed, double now);
    void UpdateHoles(float speed, double now);

    float DefinedSpeed = 10;
    /// Otherwise the track goes by at `DefinedSpeed`.
    bool MatchWalkerSpeed = false;

    Ref<Tovrask::Player> player;
    std::shared_ptr<PickupPool> pool;
    std::vector<Ref<Pickup>> activePickups;
    std::vector<Ref<Pickup>> closestTimablePickups;
    SceneObjectPool<Engine::Transform> gatePool;
    std::vector<EffectEntity> gates;
    Holes holes;
    Zones freeflyZones;
    HoldRecords strumHolds;
    HoldRecords strumBounceHolds;
    /// From 0 up, the next note to be spawned gets the level-up mark.
    int MakeNextPickupALevelUpToLevel = -1;
};

} // namespace Vornhalt
