#pragma once

#include "engine/core/Tracked.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

template <class Signature>
class Callback;

/// A function that goes quiet when its owner dies, and that may be replaced from inside its own call.
///
///     onDone = {this, &Door::Close};
///     onDone = {this, [this] { Close(); }};
///     onDone = [door] { ... };              // no owner: it must capture nothing that can dangle
///
/// Calling an empty or quiet callback does nothing and gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function, class = std::enable_if_t<!std::is_same_v<Function, Callback> &&
                                                       std::is_invocable_r_v<Result, Function&, Args...>>>
    Callback(Function function) : target(std::make_shared<Target>(Target{std::move(function)})) {
        if (!target->function)
            target.reset();
    }

    /// `function` is a closure, or a member function of the owner.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : target(std::make_shared<Target>()) {
        target->owner = owner->TrackingHandle();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof target->method);
            std::memcpy(target->method.data(), &function, sizeof function);
            target->function = [owner, function](Args... args) -> Result {
                return static_cast<Result>((owner->*function)(std::forward<Args>(args)...));
            };
        } else {
            target->function = std::move(function);
        }
    }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const std::shared_ptr<Target> running = target;
        return running->function(std::forward<Args>(args)...);
    }

    /// Whether a call would reach a function.
    explicit operator bool() const {
        return target && (target->owner == Handle{} || target->owner.Resolve());
    }

    bool IsOwnedBy(const Tracked* owner) const { return target && target->owner == owner->TrackingHandle(); }

    /// Copies are equal, and so are callbacks made from the same owner and member function.
    bool operator==(const Callback& other) const {
        if (target == other.target)
            return true;
        return target && other.target && target->method != MethodBits{} &&
               target->method == other.target->method && target->owner == other.target->owner;
    }

private:
    using MethodBits = std::array<std::byte, 2 * sizeof(void*)>;

    struct Target {
        std::function<Result(Args...)> function;
        Handle owner;
        MethodBits method{};
    };

    std::shared_ptr<Target> target;
};

using Action = Callback<void()>;
using Predicate = Callback<bool()>;

} // namespace Engine
