/*
 * Makes instances on demand and destroys them in reverse order, with one Globals current at a
 * time.
 */
#include "engine/core/Global.h"

#include <stdexcept>

namespace Engine {

Globals::Globals() {
    if (current)
        throw std::logic_error("Only one runtime can exist at a time");
    current = this;
}

Globals::~Globals() {
    // A destructor may ask for another instance, which Make appends, so this runs until none is
    // left.
    while (!inOrderMade.empty()) {
        Entry last = std::move(inOrderMade.back());
        inOrderMade.pop_back();
        last.instance.reset();
        instances[last.slot] = nullptr;
    }
    current = nullptr;
}

void* Globals::Make(std::size_t slot, std::shared_ptr<void> (*make)()) {
    if (!current)
        throw std::logic_error("There is no runtime");
    // Runs before the slot is filled, since a constructor may itself make other instances and
    // resize the vector.
    std::shared_ptr<void> instance = make();
    current->instances.resize(slotCount);
    current->instances[slot] = instance.get();
    current->inOrderMade.push_back({slot, std::move(instance)});
    return current->instances[slot];
}

} // namespace Engine
