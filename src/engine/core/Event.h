#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

/// Calls its listeners in the order in which they were added. A raise works on a snapshot, so listeners may
/// be added or removed, and the event itself destroyed, from inside it. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    /// Adds a closure or a member function, which goes quiet when the owner dies.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }
    void Add(Listener listener) { Edit().push_back(std::move(listener)); }

    /// Removes the latest listener made from this owner and member function, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Closures are removed with RemoveAll");
        Remove(Listener(owner, method));
    }
    void Remove(const Listener& listener) {
        List& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend())
            list.erase(std::next(found).base());
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { listeners.reset(); }

    bool HasListeners() const { return listeners && std::ranges::any_of(*listeners, IsAlive); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = listeners)
            for (const Listener& listener : *snapshot)
                listener(args...);
    }

private:
    using List = std::vector<Listener>;

    static bool IsAlive(const Listener& listener) { return static_cast<bool>(listener); }

    /// The list, no longer shared with any raise under way and rid of its quiet listeners.
    List& Edit() {
        if (listeners.use_count() != 1)
            listeners = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*listeners, std::not_fn(IsAlive));
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

} // namespace Engine
