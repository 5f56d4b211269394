#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Vornhalt {

/// A small map that keeps its entries in the order in which they were added, as the save file does.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// Null when there is none; valid until an entry is added.
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry != entries.end() ? &entry->second : nullptr;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Adds a default value when there is none.
    Value& operator[](const Key& key) {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry != entries.end() ? entry->second : entries.emplace_back(key, Value{}).second;
    }

    void Remove(const Key& key) {
        std::erase_if(entries, [&key](const Entry& entry) { return entry.first == key; });
    }
    void clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace Vornhalt
