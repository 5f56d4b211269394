#pragma once

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "framework/Vocabulary.h"
#include "framework/pools/PoolsByKey.h"

namespace Vornhalt {

/// Pools of items that have a `Dispose`, one for each class of item and id. Every misuse throws
/// `std::logic_error`.
class ProceduralPool {
    struct IPool {
        virtual ~IPool() = default;
        virtual void Dispose() = 0;
    };

public:
    /// Hands out the item that has been free for longest.
    template <class T>
    class Pool final : public IPool {
    public:
        Pool(Callback<Ref<T>()> create, int prewarm) : createFunction(std::move(create)) {
            for (int i = 0; i < prewarm; ++i)
                freeItems.push_back(createFunction());
        }

        Ref<T> Get() {
            if (freeItems.empty())
                return usedItems.emplace_back(createFunction());
            usedItems.push_back(freeItems.front());
            freeItems.erase(freeItems.begin());
            return usedItems.back();
        }

        void Return(Ref<T> item) {
            if (std::erase(usedItems, item) == 0)
                Error("Trying to return an {0} that doesn't belong here.", Engine::SimpleName<T>());
            freeItems.push_back(item);
        }

        /// Disposes of the free items, then of those in use.
        void Dispose() override {
            createFunction = nullptr;
            for (std::vector<Ref<T>>* items : {&freeItems, &usedItems})
                for (const Ref<T>& item : std::exchange(*items, {}))
                    if (item)
                        item->Dispose();
        }

    private:
        Callback<Ref<T>()> createFunction;
        std::vector<Ref<T>> freeItems;
        std::vector<Ref<T>> usedItems;
    };

    /// Makes `prewarm` items at once.
    template <class T>
    void AddItemType(std::string_view id, Callback<Ref<T>()> createFunction, int prewarm) {
        if (pools.Find<T>(id))
            Error("An item named {0} of the type {1} has already been added.", id, Engine::SimpleName<T>());
        pools.Add<T>(id, std::move(createFunction), prewarm);
    }

    /// Whether items of that class and id have been added.
    template <class T>
    bool Has(std::string_view id) const {
        return pools.Find<T>(id) != nullptr;
    }

    template <class T>
    Ref<T> Get(std::string_view id) {
        return GetPool<T>(id).Get();
    }

    template <class T>
    void Return(std::string_view id, Ref<T> item) {
        GetPool<T>(id).Return(item);
    }

    template <class T>
    Pool<T>& GetPool(std::string_view id) {
        if (Pool<T>* pool = pools.Find<T>(id))
            return *pool;
        if (!pools.HasAny<T>())
            Error("There are no items of type: {0}", Engine::SimpleName<T>());
        Error("There are no items named {0} of type: {1}", id, Engine::SimpleName<T>());
    }

    /// Disposes of every item and forgets every pool.
    void Dispose() {
        pools.ForEach([](IPool& pool) { pool.Dispose(); });
        pools = {};
    }

private:
    template <class... Args>
    [[noreturn]] static void Error(std::string_view pattern, const Args&... args) {
        throw std::logic_error(Engine::Format(pattern, args...));
    }

    PoolsByKey<Pool, IPool> pools;
};

} // namespace Vornhalt
