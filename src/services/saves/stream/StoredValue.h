#pragma once

#include "services/saves/stream/ObjectGraph.h"

#include <utility>

namespace Vornhalt::Saves {

/// A value of a graph, to be read as what it is expected to be. Anything else throws a `StreamError`.
class StoredValue {
public:
    /// A reading of one graph. As an object may be referred to many times over, it is given only so much
    /// work.
    struct Reading {
        const ObjectGraph& graph;
        int elementsLeft = 20'000;
        std::ptrdiff_t lettersLeft = 4 << 20;
    };

    StoredValue(Reading& reading, const Value& value) : reading(&reading), value(&value) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(*value); }
    /// Gives itself back, if it is an object of that class.
    StoredValue OfClass(std::string_view name) const;

    bool Has(std::string_view member) const;
    StoredValue operator[](std::string_view member) const;
    std::vector<StoredValue> Elements() const;

    /// Empty for a null.
    std::string Text() const;

    /// A flag or a number. A whole number may have been stored in another width.
    template <class T>
    T As() const {
        return std::visit(
            []<class Held>(const Held& held) -> T {
                if constexpr (std::is_same_v<Held, T>)
                    return held;
                else if constexpr (isWhole<Held> && isWhole<T>)
                    if (std::in_range<T>(held))
                        return static_cast<T>(held);
                throw StreamError("A member is not of the expected type");
            },
            *value);
    }

    template <class Enum>
    Enum AsEnumeration() const {
        return static_cast<Enum>((*this)["value__"].As<int>());
    }

private:
    template <class T>
    static constexpr bool isWhole = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    template <class Kind>
    const Kind& Object() const;

    Reading* reading;
    const Value* value;
};

} // namespace Vornhalt::Saves
