#pragma once

#include "gameplay/chart/Difficulty.h"

namespace Engine {
class Fields;
}

namespace Vornhalt {

/// How many seconds before or after a note's time a hit may land, at one difficulty.
struct TimingSetting {
    /// A touch farther from a note's time than this does not reach it, at any difficulty.
    static constexpr float FailWindow = 0.25f;

    Vornhalt::Difficulty Difficulty = Vornhalt::Difficulty::Easy;
    double PerfectWindow = 0.02;
    double GreatWindow = 0.04;
    double GoodWindow = 0.08;
    /// A note that has passed counts as missed once it is this late.
    double OkWindow = 0.12;

    void Describe(Engine::Fields& fields);
};

} // namespace Vornhalt
