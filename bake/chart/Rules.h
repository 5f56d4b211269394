#pragma once

#include "bake/chart/Chart.h"

namespace Bake {

// Both fail at the line of the score that is to blame, naming the rule (docs/content/scores.md, "Rules").

/// Checks that every note can be played, by touch and by keys alike. The chart has at least one section.
void CheckPlayable(const Chart& chart);

/// Checks that the chart makes a whole level: its length, its densities and its variety.
void CheckComplete(const Chart& chart);

} // namespace Bake
