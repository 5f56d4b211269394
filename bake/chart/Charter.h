#pragma once

#include "bake/chart/Chart.h"

namespace Bake {

struct Score;

/// Turns the score's "chart" statements into notes on the onsets of its parts. Rules.h judges them.
Chart MakeChart(const Score& score);

} // namespace Bake
