#pragma once

#include <string>
#include <vector>

namespace WindowProbe {

/// The windows in sight on the display, as the X server numbers them: the mapped ones on the screen itself.
/// Programs make and end windows at any moment (the game's graphics library makes one for an instant as it
/// starts), and one that goes while they are looked at is left out. Throws a `std::runtime_error` without a
/// display.
std::vector<unsigned long> WindowsInSight();

/// The first window in sight with this title within `seconds`, or 0 when none came.
unsigned long WaitForWindow(const std::string& title, double seconds);

} // namespace WindowProbe
