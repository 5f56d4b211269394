#pragma once

#include <string_view>

namespace Vornhalt {

/// A song time, never below 0, in minutes and seconds.
struct TimeField {
    int Minutes = 0;
    double Seconds = 0;

    TimeField() = default;
    explicit TimeField(double totalSeconds) { SetTime(totalSeconds); }

    /// Reads seconds ("125.5") or minutes and seconds ("2:05.5"). Throws `std::invalid_argument`.
    static TimeField Parse(std::string_view text);

    double TotalSeconds() const { return Minutes * secondsPerMinute + Seconds; }
    void SetTotalSeconds(double totalSeconds) { SetTime(totalSeconds); }
    void SetTime(double totalSeconds);

private:
    static constexpr double secondsPerMinute = 60;
};

} // namespace Vornhalt
