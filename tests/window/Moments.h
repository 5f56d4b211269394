#pragma once

#include <vector>

namespace WindowProbe {

/// Runs the real window host with frames of each length while a hand of its own presses a key and the mouse
/// button, each let go a millisecond later; prints how far from its sending each press was met. 0 when every
/// press was met, 99 % of them within 2 ms and all within 5 ms.
int CheckMoments(const std::vector<double>& frameMilliseconds, int presses);

} // namespace WindowProbe
