#pragma once

#include <cstdint>

namespace Engine {

class Tracked;

/// Names one tracked object for as long as it lives, and nothing ever after.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// The object, or null when there is none or it has died.
    Tracked* Resolve() const {
        const Slot& slot = slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    struct Slot {
        Tracked* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };

    static Handle Acquire(Tracked& object);
    void Release() const;

    /// Slot 0 never holds an object, so that an unset handle resolves without a branch of its own. It heads
    /// the list of free slots.
    static Slot* slots;
    static Slot emptyTable;
};

/// Base of whatever a `Ref` can point to, and so of whatever can own listeners and timers. Scene objects,
/// components and assets are tracked; a plain class derives from it to be. Main thread only.
class Tracked {
public:
    Tracked() : handle(Handle::Acquire(*this)) {}
    /// A copy is another object: references to the first do not follow it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Handle TrackingHandle() const { return handle; }

protected:
    /// Makes every reference to this object test false from now on.
    void Expire() { handle.Release(); }

private:
    Handle handle;
};

} // namespace Engine
