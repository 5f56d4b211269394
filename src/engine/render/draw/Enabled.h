#pragma once

#include "engine/core/Global.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {

/// The components of one class that are active and enabled, in the order in which they became so. They add
/// and remove themselves, which spares the renderer a walk through the scenes.
template <class T>
class Enabled {
public:
    static void Add(T& component) { Global<Enabled>().list.push_back(&component); }
    static void Remove(T& component) { std::erase(Global<Enabled>().list, &component); }

    /// Valid until one is enabled or disabled.
    static std::span<T* const> All() { return Global<Enabled>().list; }

private:
    std::vector<T*> list;
};

} // namespace Engine
