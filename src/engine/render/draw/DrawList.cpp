/*
 * Collects what one view is to draw and puts it in drawing order. Adding an item fills in its
 * index range and copies its material's state. Sorting then orders pointers to the entries, with
 * the queues below the sky ahead of the rest. The pointers aim into the entry vector, so adding or
 * clearing makes an earlier result invalid.
 */
#include "engine/render/draw/DrawList.h"

#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"

#include <algorithm>

namespace Engine {
namespace {

using Entry = DrawList::Entry;

/// By serial numbers and not by addresses, so that every run draws in the same order.
auto Look(const Entry& entry) {
    return std::tuple(entry.state.queue.value, entry.item.material->Serial(), entry.item.mesh->Serial(),
                      entry.item.range->first, entry.isMirrored);
}

/// Near things go first, so that what they hide is never shaded; but what looks alike stays together.
void SortOpaque(std::span<Entry*> entries) {
    // The first sort puts the nearest of each look at the head of its run, and the loop hands its
    // distance down. With A at 2 and 9 and B at 5, both A get 2, so A2, A9, B5 are drawn.
    // Comparing addresses last keeps the order of adding, since the entries lie in one vector.
    std::ranges::sort(entries, {}, [](const Entry* entry) {
        return std::tuple(Look(*entry), entry->order.distance, entry);
    });
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (Look(*entries[i]) == Look(*entries[i - 1]))
            entries[i]->batchDistance = entries[i - 1]->batchDistance;
    std::ranges::sort(entries, {}, [](const Entry* entry) {
        return std::tuple(entry->state.queue.value, entry->batchDistance, Look(*entry), entry->order.distance,
                          entry);
    });
}

void SortTransparent(std::span<Entry*> entries) {
    std::ranges::sort(entries, {}, [](const Entry* entry) {
        const int queue = entry->state.queue.value;
        // The sky's own queue comes before any sortingOrder, so a negative order cannot put an
        // item behind the sky.
        return std::tuple(queue > RenderQueue::sky, entry->order.sortingOrder, queue, -entry->order.distance,
                          entry);
    });
}

} // namespace

bool DrawList::Entry::BatchesWith(const Entry& other) const {
    const auto key = [](const Entry& entry) {
        const DrawItem& item = entry.item;
        return std::tie(item.mesh, item.material, item.range, item.texture, item.values, item.clip, item.pass,
                        entry.isMirrored);
    };
    return key(*this) == key(other);
}

void DrawList::Add(const DrawItem& item, DrawOrder order) {
    AddEntry(item, order, item.material->State());
}

void DrawList::AddInSequence(const DrawItem& item, DrawOrder order) {
    RenderState state = item.material->State();
    state.queue = {RenderQueue::transparent};
    AddEntry(item, order, state);
}

void DrawList::AddEntry(const DrawItem& item, DrawOrder order, const RenderState& state) {
    const IndexRange all = item.mesh->Data().All();
    const IndexRange range = item.range.value_or(all);
    // Subtracting avoids an overflow of first plus count. Of 36 indices, first 30 with count 12
    // throws, as 12 > 6.
    if (range.first < 0 || range.count > all.count - range.first)
        throw std::out_of_range("A draw reaches beyond the indices of " + item.mesh->ToString());
    // A NaN distance would break the strict ordering that the sorts depend on.
    if (range.count <= 0 || std::isnan(order.distance))
        return;
    const bool isMirrored = glm::determinant(glm::mat3(item.transform)) < 0;
    entries.push_back({item, state, order, isMirrored, order.distance});
    // Look() reads the range without checking for one, and BatchesWith() compares it.
    entries.back().item.range = range;
}

std::span<const Entry* const> DrawList::Sort() {
    sorted.clear();
    for (Entry& entry : entries)
        sorted.push_back(&entry);
    const auto transparent = std::ranges::partition(
        sorted, [](const Entry* entry) { return entry->state.queue.value < RenderQueue::sky; });
    SortOpaque({sorted.begin(), transparent.begin()});
    SortTransparent(transparent);
    return sorted;
}

} // namespace Engine
