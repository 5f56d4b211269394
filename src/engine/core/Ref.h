#pragma once

#include "engine/core/Tracked.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Raised by using a `Ref` that is unset or whose object has been destroyed.
class NullReference : public std::logic_error {
public:
    [[noreturn]] static void Throw(const std::type_info& type, bool wasSet);

private:
    using logic_error::logic_error;
};

/// Whether `object` is a `target`, by its own class or a base of it. `isOne` is asked once for each class of
/// object in a runtime and the answer kept: a failing dynamic_cast compares the name of each of the object's
/// base classes with `target`'s, and components are looked up by class in every update. Main thread only.
bool IsOfClass(const Tracked& object, const std::type_info& target, bool (*isOne)(const Tracked&));

/// A checked, non-owning reference to a tracked object, or to an interface that one implements. It tests
/// false once the object is destroyed, and using it then throws. `T` may be only forward-declared.
///
/// It keeps the object's address beside its handle: the handle tells whether the object lives, and while
/// it does the address is good, so that an interface is reached without a cast at each use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : handle(HandleOf(object)), address(&object) {}
    Ref(T* object) : handle(object ? HandleOf(*object) : Handle{}), address(object) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : handle(other.TrackingHandle()), address(other.Get()) {}

    /// The object or null, for use within the current call only.
    T* Get() const { return handle.Resolve() ? address : nullptr; }

    T& operator*() const {
        T* object = Get();
        if (!object)
            NullReference::Throw(typeid(T), WasSet());
        return *object;
    }
    T* operator->() const { return &**this; }

    /// Whether the object is alive.
    explicit operator bool() const { return handle.Resolve() != nullptr; }
    /// Whether an object was ever given, dead or alive.
    bool WasSet() const { return handle != Handle{}; }

    /// The same object as another class or interface; unset when it is not one.
    template <class Other>
    Ref<Other> As() const {
        Other* other = GetAs<Other>();
        return other ? Ref<Other>(handle, other) : Ref<Other>();
    }
    /// The object as another class or interface, or null when it is dead or not one; for use within the
    /// current call only.
    template <class Other>
    Other* GetAs() const {
        Tracked* tracked = handle.Resolve();
        const auto isOne = [](const Tracked& each) { return dynamic_cast<const Other*>(&each) != nullptr; };
        return tracked && IsOfClass(*tracked, typeid(Other), isOne) ? dynamic_cast<Other*>(tracked) : nullptr;
    }

    Handle TrackingHandle() const { return handle; }

    /// Identity, which outlasts the object: two references to one dead object are still equal.
    bool operator==(const Ref& other) const { return handle == other.handle; }
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return handle == other.TrackingHandle();
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    /// For an object whose handle is known already, so that no cast finds it again.
    Ref(Handle handle, T* address) : handle(handle), address(address) {}

    static Handle HandleOf(T& object) {
        if constexpr (std::is_base_of_v<Tracked, T>)
            return object.TrackingHandle();
        else
            return dynamic_cast<const Tracked&>(object).TrackingHandle();
    }

    Handle handle;
    /// Only of use while `handle` resolves.
    T* address = nullptr;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.TrackingHandle().index; }
};
