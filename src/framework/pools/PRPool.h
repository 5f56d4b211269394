#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/validation/PRDataAsset.h"

namespace Vornhalt::ProgrammableResource {

/// Holds the items of one `PRPool`, and is the parent of the free ones.
class PRPoolHome final : public Engine::Component {
public:
    int PoolSize() const { return std::ssize(pool) + std::ssize(inUse); }

    /// The free items, oldest first.
    std::vector<Ref<Engine::Component>> pool;
    std::vector<Ref<Engine::Component>> inUse;
};

/// A pool that is authored as a data asset, whatever the class of its items. Derive from `PRPool`.
class IPRPool : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Makes its home, under that transform if one is given, and its first items; nothing when it exists.
    virtual void CreatePool(Ref<Engine::Transform> placeToLive);
    virtual bool Exists() const { return static_cast<bool>(poolHome); }
    /// Destroys the home with all that is under it. `Teardown` first forgets the items.
    virtual void DestroyHome();
    virtual void Teardown();

    void IncreasePoolSize(int amount);
    int InUseCount() const { return poolHome ? std::ssize(poolHome->inUse) : 0; }
    /// Logs an error when the pool does not exist.
    bool CheckConsistency() const;

protected:
    void OnValidation(const OperationResultHandler& handler) override;
    virtual void BeforePoolCreated() = 0;
    virtual void OnPoolCreated() = 0;
    /// A new item under the home.
    virtual Ref<Engine::Component> Create();
    /// Any one, at random.
    virtual Ref<Engine::SceneObject> SelectTemplate();

    Ref<Engine::Component> TakeFreeItem();
    void TakeBack(Engine::Component& item);

private:
    virtual const std::type_info& ItemType() const = 0;
    virtual Ref<Engine::Component> ItemOf(Engine::SceneObject& object) const = 0;
    virtual void NotifyReturned(Engine::Component& item) = 0;

    void PutInPool(Engine::Component& item);

    /// How many items a fetch from an empty pool makes.
    int increaseAmount = 2;
    std::vector<Ref<Engine::SceneObject>> poolTemplates;
    int startCount = 4;
    Ref<PRPoolHome> poolHome;
};

/// Base of the pool assets whose items are known by their component `T`.
template <class T>
class PRPool : public IPRPool {
public:
    /// The item that has been free for longest; unset when the pool does not exist.
    Ref<T> Fetch() {
        const Ref<T> item = TakeFreeItem().template As<T>();
        if (item)
            OnFetchedFromPool(*item);
        return item;
    }

    /// An item that is free already, or of another pool, is only reported.
    void ReturnToPool(T& item) { TakeBack(item); }

protected:
    /// Also for each new item.
    virtual void OnReturnedToPool(T& item) = 0;
    virtual void OnFetchedFromPool(T& item) = 0;

private:
    const std::type_info& ItemType() const final { return typeid(T); }
    Ref<Engine::Component> ItemOf(Engine::SceneObject& object) const final {
        return object.GetComponent<T>();
    }
    void NotifyReturned(Engine::Component& item) final { OnReturnedToPool(static_cast<T&>(item)); }
};

} // namespace Vornhalt::ProgrammableResource
