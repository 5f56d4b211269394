/*
 * Converts between text, total seconds and a split into minutes and seconds. `Parse` adds up its
 * pieces and leaves the split to `SetTime`: "2:05.5" gives 2 * 60 + 5.5 = 125.5, stored as 2 and
 * 5.5.
 */
#include "gameplay/chart/TimeField.h"

#include "engine/core/Strings.h"
#include "engine/math/Scalar.h"

#include <stdexcept>

namespace Vornhalt {

TimeField TimeField::Parse(std::string_view text) {
    const std::vector<std::string_view> pieces = Engine::Split(text, ":");
    const auto minutes = Engine::ParseNumber<unsigned>(pieces.size() > 1 ? pieces.front() : "0");
    const auto seconds = Engine::ParseNumber<double>(pieces.back());
    // NaN would pass the `< 0` test, hence `isfinite`. Seconds may exceed 59: "1:90" is 150.
    if (pieces.size() > 2 || !minutes || !seconds || !std::isfinite(*seconds) || *seconds < 0)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a time such as 125.5 or 2:05.5");
    return TimeField(*minutes * secondsPerMinute + *seconds);
}

void TimeField::SetTime(double totalSeconds) {
    const double time = std::max(0.0, totalSeconds);
    Minutes = Engine::ToInt(time / secondsPerMinute);
    Seconds = time - Minutes * secondsPerMinute;
}

} // namespace Vornhalt
