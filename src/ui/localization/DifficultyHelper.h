#pragma once

#include "gameplay/chart/Difficulty.h"

#include <string>

namespace Vornhalt::DifficultyHelper {

/// In the selected language.
std::string GetLocalizedName(Difficulty difficulty);

} // namespace Vornhalt::DifficultyHelper
