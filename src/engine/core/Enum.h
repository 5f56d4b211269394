#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// The names of a scoped enumeration are read from the compiler, for the values from -8 up to this limit
/// and for every power of two. Specialise it for an enumeration with other values.
template <class Enum>
inline constexpr int enumScanLimit = 128;

/// The named values of one enumeration, in rising order. A trailing underscore is not part of a name.
class EnumTable {
public:
    struct Entry {
        long long value;
        std::string name;
    };

    template <class Enum>
    static const EnumTable& Of() {
        static const EnumTable table =
            Scan<Enum>(std::make_integer_sequence<int, enumScanLimit<Enum> - lowest + 1>(),
                       std::make_integer_sequence<int, 31>());
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    std::string NameOf(long long value) const;
    std::optional<long long> Parse(std::string_view text) const;

private:
    static constexpr int lowest = -8;

    EnumTable(std::string_view spelling, const std::vector<long long>& values);

    template <auto... values>
    static EnumTable Spell() {
        return {__PRETTY_FUNCTION__, {static_cast<long long>(values)...}};
    }

    template <class Enum, int... offsets, int... bits>
    static EnumTable Scan(std::integer_sequence<int, offsets...>, std::integer_sequence<int, bits...>) {
        return Spell<static_cast<Enum>(lowest + offsets)..., static_cast<Enum>(1 << bits)...>();
    }

    std::vector<Entry> entries;
};

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    return EnumTable::Of<Enum>().NameOf(static_cast<long long>(value));
}

/// Reads a name, a number, or flags joined by "|".
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const std::optional<long long> value = EnumTable::Of<Enum>().Parse(text);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Every named value, in rising order.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<Enum>().Entries())
        values.push_back(static_cast<Enum>(entry.value));
    return values;
}

/// Whether a flag enumeration's value shares any bit with `flags`.
template <class Enum>
constexpr bool HasAnyFlag(Enum value, Enum flags) {
    using Bits = std::underlying_type_t<Enum>;
    return (static_cast<Bits>(value) & static_cast<Bits>(flags)) != 0;
}

} // namespace Engine

/// Gives a flag enumeration its bit operators. Stands in the enumeration's namespace.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type, which cannot stand in parentheses.
#define ENGINE_FLAGS(Enum)                                                                                   \
    constexpr Enum operator|(Enum a, Enum b) {                                                               \
        return static_cast<Enum>(static_cast<long long>(a) | static_cast<long long>(b));                     \
    }                                                                                                        \
    constexpr Enum operator&(Enum a, Enum b) {                                                               \
        return static_cast<Enum>(static_cast<long long>(a) & static_cast<long long>(b));                     \
    }                                                                                                        \
    constexpr Enum& operator|=(Enum& a, Enum b) {                                                            \
        return a = a | b;                                                                                    \
    }                                                                                                        \
    static_assert(std::is_enum_v<Enum>)
// NOLINTEND(bugprone-macro-parentheses)
