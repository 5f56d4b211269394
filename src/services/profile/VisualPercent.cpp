/*
 * Rounds a share to the whole percentage shown to players, with the other forms all built on that
 * integer.
 */
#include "services/profile/VisualPercent.h"

#include "engine/math/Scalar.h"

namespace Vornhalt {

int ToVisualPercentInt(float percent) {
    constexpr float highestIncomplete = 0.99f;
    // Without the cap, 0.997 would round to 100; it becomes 0.99 and gives 99.
    return Engine::RoundToInt((percent < 1 ? std::min(percent, highestIncomplete) : percent) * 100);
}

float ToVisualPercent(float percent) {
    return ToVisualPercentInt(percent) / 100.f;
}

std::string ToVisualPercentString(float percent) {
    return ToVisualPercentStringWithoutPercentSign(percent) + "%";
}

std::string ToVisualPercentStringWithoutPercentSign(float percent) {
    return std::to_string(ToVisualPercentInt(percent));
}

} // namespace Vornhalt
