#pragma once

#include <string_view>

namespace Engine {

class Tracked;

/// Logs and counts the exception that is being handled. `source` may be null.
void ReportException(const Tracked* source, std::string_view activity);

/// Runs one callback so that an exception ends only that callback; false when one did.
template <class Function>
bool Guarded(const Tracked* source, std::string_view activity, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        ReportException(source, activity);
        return false;
    }
}

} // namespace Engine
