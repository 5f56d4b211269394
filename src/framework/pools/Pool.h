#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/Vocabulary.h"
#include "framework/pools/PoolsByKey.h"

namespace Vornhalt::Collections {

/// Items of one kind. It hands out the one that was returned last, and trusts each to be returned once.
template <class T>
class PoolCollection {
public:
    using Setup = Callback<void(Ref<T>, PoolCollection&)>;
    using Cleanup = Callback<void(Ref<T>)>;
    using Create = Callback<Ref<T>(Ref<T> itemTemplate)>;

    /// Unset when none is free and none can be made.
    Ref<T> GetOrCreate() {
        Ref<T> item = GetFreeInstance();
        if (!item)
            item = CreateInstance();
        if (item)
            SetupFunction(item, *this);
        return item;
    }

    /// Unset when none is free. Those that were destroyed while they waited are dropped.
    Ref<T> GetFreeInstance() {
        std::erase(Free, nullptr);
        if (Free.empty())
            return nullptr;
        InUse.push_back(Free.back());
        Free.pop_back();
        return InUse.back();
    }

    void Return(Ref<T> item) {
        Free.push_back(item);
        std::erase(InUse, item);
        CleanupFunction(item);
    }

    Ref<T> Template;
    std::vector<Ref<T>> InUse;
    std::vector<Ref<T>> Free;
    Cleanup CleanupFunction;
    Setup SetupFunction;
    Create CreateFunction;

private:
    Ref<T> CreateInstance() {
        if (!CreateFunction)
            Engine::Log::Error("No CreateFunction, is the pool setup for this type and id? {}",
                               Engine::SimpleName<T>());
        const Ref<T> item = CreateFunction(Template);
        if (item)
            InUse.push_back(item);
        return item;
    }
};

/// A `PoolCollection` for each class of item and key.
class Pool {
public:
    /// That many items are made, set up and cleaned up at once.
    template <class T>
    void AddTemplate(Ref<T> itemTemplate, std::string_view key, typename PoolCollection<T>::Setup setup,
                     typename PoolCollection<T>::Cleanup cleanup, typename PoolCollection<T>::Create create,
                     int preInstantiateCount = 0) {
        PoolCollection<T>& collection = GetPoolCollection<T>(key);
        collection.Template = itemTemplate;
        collection.SetupFunction = std::move(setup);
        collection.CleanupFunction = std::move(cleanup);
        collection.CreateFunction = std::move(create);

        std::vector<Ref<T>> items;
        for (int i = 0; i < preInstantiateCount; ++i)
            items.push_back(collection.GetOrCreate());
        for (const Ref<T>& item : items)
            Return(item, key);
    }

    template <class T>
    Ref<T> GetOrCreate(std::string_view key) {
        return GetPoolCollection<T>(key).GetOrCreate();
    }

    /// Ignores a missing item.
    template <class T>
    void Return(Ref<T> item, std::string_view key) {
        if (item)
            GetPoolCollection<T>(key).Return(item);
    }

    /// Made empty when there is none yet.
    template <class T>
    PoolCollection<T>& GetPoolCollection(std::string_view key) {
        PoolCollection<T>* found = collections.Find<T>(key);
        return found ? *found : collections.Add<T>(key);
    }

    template <class T>
    bool HasPoolCollection(std::string_view key) const {
        return collections.Find<T>(key) != nullptr;
    }

    /// Forgets its items without destroying them.
    template <class T>
    void RemovePoolCollection(std::string_view key) {
        collections.Remove<T>(key);
    }

private:
    PoolsByKey<PoolCollection> collections;
};

} // namespace Vornhalt::Collections
