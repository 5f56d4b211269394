#pragma once

#include <string>

/// How a share of a song, from 0 to 1, is shown wherever it is shown.
namespace Vornhalt {

/// Only a complete song gives 100: anything less is at most 99.
int ToVisualPercentInt(float percent);
/// The same as a share again.
float ToVisualPercent(float percent);
/// "87%" and "87".
std::string ToVisualPercentString(float percent);
std::string ToVisualPercentStringWithoutPercentSign(float percent);

} // namespace Vornhalt
