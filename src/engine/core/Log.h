#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

/// Hands a line to the listeners and, unless the log is switched off, prints it. Exceptions always print.
void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Switches printing to the terminal; listeners and counts see every line either way.
void SetEnabled(bool isEnabled);
bool IsEnabled();

/// Raised for every line.
Event<Level, std::string_view>& Written();

/// How many lines of this level the current runtime has written.
int Count(Level level);

/// The line as it is printed: "warning: ...", without a line break at the end.
std::string Describe(Level level, std::string_view text);

} // namespace Engine::Log
