#pragma once

/// Integers as sets of flags.
namespace Vornhalt::Bitwise {

/// Whether all the flags of `eval` are set.
constexpr bool Has(int value, int eval) {
    return (value & eval) == eval;
}

/// Whether any of them is.
constexpr bool Contains(int value, int eval) {
    return (value & eval) != 0;
}

constexpr bool Is(int value, int eval) {
    return value == eval;
}

constexpr int Add(int value, int addValue) {
    return value | addValue;
}

constexpr int Remove(int value, int removeValue) {
    return value & ~removeValue;
}

constexpr int Mask(int value, int eval) {
    return value & eval;
}

} // namespace Vornhalt::Bitwise
