#pragma once

#include "bake/score/Score.h"

namespace Bake {

/// Reads the text of a score (docs/content/scores.md). An error names `file` and the line.
Score ReadScore(std::string_view text, const std::filesystem::path& file);

} // namespace Bake
