#pragma once

#include "engine/core/Global.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <span>
#include <vector>

namespace Engine {

/// The components of one class that are active and enabled, in the order in which they became so. They add
/// and remove themselves, which spares the renderer a walk through the scenes.
template <class T>
class Enabled {
public:
    static void Add(T& component) { Global<Enabled>().list.push_back(&component); }
    /// Looked for from the newest, which are those that come and go (a song's notes, its effects) behind the
    /// scenery that stays.
    static void Remove(T& component) {
        std::vector<T*>& list = Global<Enabled>().list;
        if (const auto found = std::ranges::find(std::views::reverse(list), &component); found != list.rend())
            list.erase(std::next(found).base());
    }

    /// Valid until one is enabled or disabled.
    static std::span<T* const> All() { return Global<Enabled>().list; }

private:
    std::vector<T*> list;
};

} // namespace Engine
