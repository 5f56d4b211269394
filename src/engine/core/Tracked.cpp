/*
 * Hands out numbered slots for tracked objects and takes them back through a free list headed by
 * slot 0. A slot's generation goes up on release, so older handles to it stop resolving.
 */
#include "engine/core/Tracked.h"

#include <vector>

namespace Engine {

constinit Handle::Slot Handle::emptyTable;
constinit Handle::Slot* Handle::slots = &emptyTable;

Handle Handle::Acquire(Tracked& object) {
    // Never freed: references may still be tested while static objects are being destroyed.
    static auto& table = *new std::vector<Slot>(1);

    std::uint32_t index = table.front().nextFree;
    if (index == 0) {
        index = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
        // Growing may have moved the slots.
        slots = table.data();
    }
    Slot& slot = table[index];
    table.front().nextFree = slot.nextFree;
    slot.object = &object;
    return {index, slot.generation};
}

void Handle::Release() const {
    // An object that expired early comes here again from its destructor; the generation no longer
    // matches, so the slot is not freed twice.
    if (!Resolve())
        return;
    slots[index] = {.generation = generation + 1, .nextFree = slots[0].nextFree};
    slots[0].nextFree = index;
}

} // namespace Engine
