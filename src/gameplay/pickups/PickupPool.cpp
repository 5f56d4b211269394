/*
 * Hands out pooled pickups by kind, with several templates possible for each kind. `Setup` sorts
 * the templates so that those of one kind form an unbroken run, and the ids given to the base pool
 * are indices into that sorted list, so its order has to stay fixed afterwards. The overloads
 * narrow the choice by mode, touch or a fraction, fall back on one another, and end in the one by
 * id.
 */
#include "gameplay/pickups/PickupPool.h"

#include "engine/content/Fields.h"
#include "engine/math/Scalar.h"

#include <algorithm>

namespace Vornhalt {
namespace {

bool IsForTouch(const Pickup& pickup) {
    return Engine::HasAnyFlag(pickup.controlType, ControlType::Touch);
}

} // namespace

ENGINE_REGISTER(PickupList);

void PickupPool::Setup(std::span<const Ref<Pickup>> pickups, Ref<Engine::Transform> container) {
    variants.assign(pickups.begin(), pickups.end());
    // Records the given order before the sort below moves the templates.
    for (int index = 0; index < std::ssize(variants); ++index)
        variants[index]->sortIndex = index;
    // The sort must be stable: the lookups take the first match in a run, so the given order
    // decides between variants.
    std::ranges::stable_sort(variants, {}, [](Ref<Pickup> pickup) { return pickup->entityType; });
    runs.clear();
    for (int index = 0; index < std::ssize(variants); ++index)
        ++runs.try_emplace(variants[index]->entityType, Run{.first = index}).first->second.count;
    Setup(container);
}

void PickupPool::WarmupAll(int playerCount) {
    for (int index = 0; index < std::ssize(variants); ++index)
        Warmup(index, playerCount * variants[index]->PoolWarmupCount);
}

PickupPool::Run PickupPool::RunOf(EntityType type) const {
    const auto found = runs.find(type);
    // An unknown kind gives an empty run, over which `FindVariant` does not loop.
    return found != runs.end() ? found->second : Run{};
}

template <class Accepts>
std::optional<int> PickupPool::FindVariant(EntityType type, Accepts accepts) const {
    const Run run = RunOf(type);
    for (int index = run.first; index < run.first + run.count; ++index)
        if (accepts(*variants[index]))
            return index;
    return std::nullopt;
}

Ref<Pickup> PickupPool::GetOrCreatePickup(int id) {
    const Ref<Pickup> pickup = GetOrCreateItem(id);
    // A reused pickup may still carry these flags from its last use.
    pickup->isPickedUp = false;
    pickup->isScored = false;
    return pickup;
}

Ref<Pickup> PickupPool::GetOrCreatePickup(EntityType type, ModeType mode) {
    if (const auto id = FindVariant(type, [mode](const Pickup& variant) { return variant.mode == mode; }))
        return GetOrCreatePickup(*id);
    Engine::Log::Error("Pickup not found! {} {}", Engine::EnumName(type), Engine::EnumName(mode));
    return nullptr;
}

Ref<Pickup> PickupPool::GetOrCreatePickup(EntityType type, ControlType) {
    const std::optional<int> id = FindVariant(type, IsForTouch);
    // The `0.f` selects the overload by fraction, which then returns the first variant.
    return id ? GetOrCreatePickup(*id) : GetOrCreatePickup(type, 0.f);
}

Ref<Pickup> PickupPool::GetOrCreatePickup(EntityType type, ModeType mode, ControlType) {
    if (!runs.contains(type)) {
        Engine::Log::Error("key missing for type {}", Engine::EnumName(type));
        return nullptr;
    }
    const std::optional<int> id = FindVariant(
        type, [mode](const Pickup& variant) { return variant.mode == mode && IsForTouch(variant); });
    // Without a touch variant any control type will do, but the mode must still match.
    return id ? GetOrCreatePickup(*id) : GetOrCreatePickup(type, mode);
}

Ref<Pickup> PickupPool::GetOrCreatePickup(EntityType type, float zeroToOneIndex) {
    if (!runs.contains(type)) {
        Engine::Log::Error(
            "The entity type <color=\"blue\">{}</color> did not exist in the variations dictionary.\n",
            Engine::EnumName(type));
        type = EntityType::PickupLeft;
    }
    const Run run = RunOf(type);
    // Reached when `PickupLeft` has no variants either.
    if (run.count == 0)
        return nullptr;
    // A fraction of 1 would land one past the end: with 3 variants it gives 3, which is clamped to
    // 2.
    return GetOrCreatePickup(run.first +
                             std::clamp(Engine::ToInt(run.count * zeroToOneIndex), 0, run.count - 1));
}

} // namespace Vornhalt
