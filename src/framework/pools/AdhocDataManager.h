#pragma once

#include "framework/Vocabulary.h"
#include "framework/collections/IListExtensions.h"

namespace Vornhalt {

/// Keeps one visual for each item of a changing list, and is a read-only list of those visuals.
template <class TData, class TVisual>
class AdhocDataManager {
public:
    AdhocDataManager(Callback<TVisual(const TData&)> allocate, Callback<void(TVisual)> discard)
        : allocateObject(std::move(allocate)), discardObject(std::move(discard)) {}

    /// The visuals that stay keep their order, and new ones go to the end.
    void SetData(const std::vector<TData>& data) {
        for (int i = 0; i < Count();) {
            if (InCommon::IListExtensions::IndexOf(data, items[i]) < 0)
                Discard(i);
            else
                ++i;
        }
        for (const TData& item : data) {
            if (InCommon::IListExtensions::IndexOf(items, item) < 0) {
                visualObjects.push_back(allocateObject(item));
                items.push_back(item);
            }
        }
    }

    int Count() const { return std::ssize(visualObjects); }
    const TVisual& operator[](int index) const { return visualObjects.at(index); }
    /// -1 when it is not there.
    int IndexOf(const TVisual& visual) const {
        return InCommon::IListExtensions::IndexOf(visualObjects, visual);
    }
    bool Contains(const TVisual& visual) const { return IndexOf(visual) >= 0; }
    auto begin() const { return visualObjects.begin(); }
    auto end() const { return visualObjects.end(); }

private:
    void Discard(int index) {
        TVisual visual = std::move(visualObjects[index]);
        visualObjects.erase(visualObjects.begin() + index);
        items.erase(items.begin() + index);
        discardObject(std::move(visual));
    }

    Callback<TVisual(const TData&)> allocateObject;
    Callback<void(TVisual)> discardObject;
    /// What each of the visuals stands for.
    std::vector<TData> items;
    std::vector<TVisual> visualObjects;
};

} // namespace Vornhalt
