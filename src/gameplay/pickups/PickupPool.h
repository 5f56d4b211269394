#pragma once

#include "framework/pools/SceneObjectPool.h"
#include "gameplay/pickups/Pickup.h"

#include <map>

namespace Vornhalt {

/// The pickups of a level's scene, which all its players share. A kind may have several templates, its
/// variants, which keep the order that they were given in.
class PickupPool final : public SceneObjectPool<Pickup> {
public:
    /// Makes it `Touch`: notes have that look whatever they are played with.
    static void FilterControlType(ControlType& controlType) { controlType = ControlType::Touch; }

    using SceneObjectPool::Setup;
    void Setup(std::span<const Ref<Pickup>> pickups, Ref<Engine::Transform> container);
    /// Makes each template's `PoolWarmupCount` for each player.
    void WarmupAll(int playerCount) override;

    // Each hands out an active pickup that is neither picked up nor scored. When no template fits, the result
    // is unset and the log says why.

    /// By its index in `variants`.
    Ref<Pickup> GetOrCreatePickup(int id);
    /// The first variant for that kind of section.
    Ref<Pickup> GetOrCreatePickup(EntityType type, ModeType mode);
    /// The first variant for touch, whatever is wanted, or else the first of all.
    Ref<Pickup> GetOrCreatePickup(EntityType type, ControlType wantedControlType);
    /// The same among the variants for that kind of section.
    Ref<Pickup> GetOrCreatePickup(EntityType type, ModeType mode, ControlType wantedControlType);
    /// The variant that far through those of the kind. `PickupLeft` stands in for a kind that has none.
    Ref<Pickup> GetOrCreatePickup(EntityType type, float zeroToOneIndex);

private:
    /// Where the variants of one kind lie in `variants`.
    struct Run {
        int first = 0;
        int count = 0;
    };

    Run RunOf(EntityType type) const;
    template <class Accepts>
    std::optional<int> FindVariant(EntityType type, Accepts accepts) const;

    std::map<EntityType, Run> runs;
};

/// Only marks its object.
class PickupList final : public Engine::Component {};

/// Which steps of a row hold a pickup.
struct PickupPattern {
    std::vector<bool> pattern;
};

} // namespace Vornhalt
