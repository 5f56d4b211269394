#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Vornhalt {

/// Owns pools of any item class, each found by that class and a key. `Base` is the pools' common base.
template <template <class> class PoolOf, class Base = void>
class PoolsByKey {
public:
    /// Null when there is none.
    template <class T>
    PoolOf<T>* Find(std::string_view key) const {
        const auto ofType = pools.find(typeid(T));
        if (ofType == pools.end())
            return nullptr;
        const auto found = ofType->second.find(key);
        return found == ofType->second.end() ? nullptr : static_cast<PoolOf<T>*>(found->second.get());
    }

    template <class T>
    bool HasAny() const {
        return pools.contains(typeid(T));
    }

    template <class T, class... Args>
    PoolOf<T>& Add(std::string_view key, Args... args) {
        const auto pool = std::make_shared<PoolOf<T>>(std::move(args)...);
        pools[typeid(T)][std::string(key)] = pool;
        return *pool;
    }

    template <class T>
    void Remove(std::string_view key) {
        if (HasAny<T>())
            pools[typeid(T)].erase(std::string(key));
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& [type, ofType] : pools)
            for (const auto& [key, pool] : ofType)
                visit(*pool);
    }

private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<Base>, std::less<>>> pools;
};

} // namespace Vornhalt
