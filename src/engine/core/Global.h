#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// The runtime's storage for everything process-wide: one instance of each type, made on first use and
/// destroyed with the runtime, latest first. Reached through `Global<T>()`.
class Globals {
public:
    /// Becomes the current storage; there is one at a time.
    Globals();
    Globals(const Globals&) = delete;
    ~Globals();

    /// False outside any runtime.
    static bool Exist() { return current != nullptr; }

    template <class T>
    static T& Get() {
        static const std::size_t slot = slotCount++;
        if (current && slot < current->instances.size() && current->instances[slot])
            return *static_cast<T*>(current->instances[slot]);
        return *static_cast<T*>(Make(slot, [] { return std::shared_ptr<void>(new T()); }));
    }

private:
    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> instance;
    };

    static void* Make(std::size_t slot, std::shared_ptr<void> (*make)());

    static inline Globals* current = nullptr;
    static inline std::size_t slotCount = 0;

    std::vector<void*> instances;
    std::vector<Entry> inOrderMade;
};

/// The current runtime's one `T`. Mutable statics go here, as members of a small struct, so that every
/// runtime starts clean.
template <class T>
T& Global() {
    return Globals::Get<T>();
}

} // namespace Engine
