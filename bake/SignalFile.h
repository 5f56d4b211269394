#pragma once

#include "bake/score/Score.h"

namespace Bake {

/// The bytes of the format-0 Standard MIDI File that the scenery follows. Its notes and controllers mean the
/// same in every song (docs/content/scores.md, "Signals").
std::string MakeSignalFile(const Score& score);

} // namespace Bake
