#pragma once

/// Integers as sets of flags.
namespace Vornhalt::Bitwise {

/// Whether all of the flags are set.
constexpr bool Has(int value, int flags) {
    return (value & flags) == flags;
}

/// Whether any of them is.
constexpr bool Contains(int value, int flags) {
    return (value & flags) != 0;
}

constexpr bool Is(int value, int flags) {
    return value == flags;
}

constexpr int Add(int value, int flags) {
    return value | flags;
}

constexpr int Remove(int value, int flags) {
    return value & ~flags;
}

constexpr int Mask(int value, int flags) {
    return value & flags;
}

} // namespace Vornhalt::Bitwise
