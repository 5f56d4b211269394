/*
 * Counts a line, prints it to stderr unless switched off, and passes it to listeners, with all
 * state kept in the current runtime. Outside a runtime Write only prints, while the functions that
 * need the state throw.
 */
#include "engine/core/Log.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <array>
#include <cstdio>

namespace Engine::Log {
namespace {

// Indexed by Level, so the order must match the enumeration; the size also sets that of the
// counts.
constexpr std::array levelNames{"info", "warning", "error", "exception"};

struct State {
    bool isEnabled = true;
    std::array<int, levelNames.size()> counts{};
    Event<Level, std::string_view> written;
};

} // namespace

void Write(Level level, std::string_view text) {
    State* state = Globals::Exist() ? &Global<State>() : nullptr;
    if (!state || state->isEnabled || level == Level::Exception)
        std::fprintf(stderr, "%s\n", Describe(level, text).c_str());
    if (state) {
        // Counted before the event is raised, so a listener that calls Count finds this line
        // included.
        ++state->counts[static_cast<int>(level)];
        state->written(level, text);
    }
}

void SetEnabled(bool isEnabled) {
    Global<State>().isEnabled = isEnabled;
}

bool IsEnabled() {
    return Global<State>().isEnabled;
}

Event<Level, std::string_view>& Written() {
    return Global<State>().written;
}

int Count(Level level) {
    return Global<State>().counts[static_cast<int>(level)];
}

std::string Describe(Level level, std::string_view text) {
    return fmt::format("{}: {}", levelNames[static_cast<int>(level)], Trim(text));
}

} // namespace Engine::Log
