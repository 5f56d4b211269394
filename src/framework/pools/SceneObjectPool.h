#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "framework/Vocabulary.h"

#include <unordered_map>

namespace Vornhalt {

/// Recycles the clones of some templates, known by their component `T`. An item is active while it is in the
/// world and inactive in the pool, which hands out the one that has been free for longest and trusts each to
/// be returned once. Items live as long as their container.
template <class T>
class SceneObjectPool {
public:
    virtual ~SceneObjectPool() = default;

    /// Forgets every item, without destroying any.
    virtual void Setup(Ref<Engine::Transform> newContainer) {
        container = newContainer;
        pooledObjects.assign(variants.size(), {});
        instanceVariantMap.clear();
        worldInstances.clear();
    }

    /// Makes that many free items of each variant.
    virtual void WarmupAll(int createCount) {
        for (int variant = 0; variant < std::ssize(variants); ++variant)
            Warmup(variant, createCount);
    }

    Ref<T> GetOrCreateItem(int variant) {
        Ref<T> item = RemoveFromPool(variant);
        if (!item)
            item = CreateInstanceFromVariant(variant);
        AddToWorld(item);
        return item;
    }

    bool HasPooledItem(int variant) const { return !pooledObjects.at(variant).empty(); }
    /// In the order in which they were handed out.
    const std::vector<Ref<T>>& WorldInstances() const { return worldInstances; }

    void ReturnToPool(Ref<T> item) {
        RemoveFromWorld(item);
        AddToPool(item);
    }

    /// Walks from the latest to the earliest, and forgets the items that have been destroyed.
    template <class Match>
    void PoolObjectsMatchingPredicate(Match match) {
        for (std::size_t i = worldInstances.size(); i-- > 0;)
            if (i < worldInstances.size() && (!worldInstances[i] || match(*worldInstances[i])))
                ReturnToPool(worldInstances[i]);
    }

    void ReturnAllToPool() {
        PoolObjectsMatchingPredicate([](T&) { return true; });
    }
    void PoolInactiveObjects() {
        PoolObjectsMatchingPredicate([](T& item) { return !item.Owner().IsActive(); });
    }
    /// Only for a pool of particle systems.
    void PoolDeadParticleSystems() {
        PoolObjectsMatchingPredicate([](T& system) { return !system.IsAlive(); });
    }

    /// The templates, to be set before `Setup`.
    std::vector<Ref<T>> variants;

protected:
    void Warmup(int variant, int createCount) {
        for (int i = 0; i < createCount; ++i)
            AddToPool(CreateInstanceFromVariant(variant));
    }

    Ref<T> CreateInstanceFromVariant(int variant) {
        const Ref<T> item = Engine::Instantiate(variants.at(variant), container);
        instanceVariantMap[item] = variant;
        return item;
    }

    /// Tests false when none is free, or when the oldest has been destroyed.
    Ref<T> RemoveFromPool(int variant) {
        std::vector<Ref<T>>& free = pooledObjects.at(variant);
        if (free.empty())
            return nullptr;
        const Ref<T> item = free.front();
        free.erase(free.begin());
        return item;
    }

    void AddToPool(Ref<T> item) {
        if (!item)
            return;
        if (const auto found = instanceVariantMap.find(item); found != instanceVariantMap.end())
            pooledObjects[found->second].push_back(item);
        else
            Engine::Log::Warning("instanceVariantMap did not contain key {}", item->ToString());
        item->Owner().SetActive(false);
    }

    void AddToWorld(Ref<T> item) {
        worldInstances.push_back(item);
        item->Owner().SetActive(true);
    }

    void RemoveFromWorld(Ref<T> item) {
        std::erase(worldInstances, item);
        if (item)
            item->Owner().SetActive(false);
    }

private:
    /// The free items of each variant, oldest first.
    std::vector<std::vector<Ref<T>>> pooledObjects;
    std::unordered_map<Ref<T>, int> instanceVariantMap;
    std::vector<Ref<T>> worldInstances;
    Ref<Engine::Transform> container;
};

} // namespace Vornhalt
