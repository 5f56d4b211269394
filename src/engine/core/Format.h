#pragma once

#include "engine/core/Enum.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

/// Raised by a pattern with an unbalanced brace, or with an index for which there is no argument.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value to be formatted: a number, a flag ("True", "False"), an enumeration (its name) or a text.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_same_v<T, bool>)
            value = std::string(argument ? "True" : "False");
        else if constexpr (std::is_same_v<T, char>)
            value = std::string(1, argument);
        else if constexpr (std::is_enum_v<T>)
            value = EnumName(argument);
        else if constexpr (std::is_unsigned_v<T>)
            value = static_cast<unsigned long long>(argument);
        else if constexpr (std::is_integral_v<T>)
            value = static_cast<long long>(argument);
        else if constexpr (std::is_floating_point_v<T>)
            value = argument;
        else
            value = std::string(argument);
    }

    std::string ToString(std::string_view format) const;

private:
    std::variant<std::string, long long, unsigned long long, float, double> value;
};

/// A value as text, the same in every locale. Without a format a float shows up to 7 significant digits and
/// a double 15, in exponent form ("1E-05") when very small or large. A format is a picture of "0", "#", ".",
/// "," and "%" ("0.#", "00.0", "0%"), or one of F, N, P and D with an optional digit count ("F1", "D2").
/// Halves round away from zero.
inline std::string ToText(const FormatArgument& value, std::string_view format = {}) {
    return value.ToString(format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that may come from content: "{index[,width][:format]}", with "{{" and "}}" for braces.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{args...});
}

} // namespace Engine
