#pragma once

#include "gameplay/chart/Difficulty.h"

namespace Vornhalt {

/// What a joined player brings to a song and takes from it. It lives for as long as the player stays joined.
class PlayerGameSession {
public:
    Vornhalt::Difficulty Difficulty = Vornhalt::Difficulty::Medium;
};

} // namespace Vornhalt
