#pragma once

#include <array>

namespace Vornhalt {

/// The layers by which each camera of a split screen sees only what is its own player's.
struct LayerUtil {
    /// The layer of that player's ship. Both throw `std::out_of_range` beyond the fourth player.
    static int PlayerLayer(int playerIndex);
    /// The layer of that player's track, notes and effects.
    static int EntityLayer(int playerIndex);

    LayerUtil();

    std::array<int, 4> playerLayers;
    std::array<int, 4> entityLayers;
};

} // namespace Vornhalt
