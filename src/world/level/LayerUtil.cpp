/*
 * Looks up four player layers and four entity layers by name on construction, and hands out their
 * numbers by player index from one shared instance.
 */
#include "world/level/LayerUtil.h"

#include "engine/core/Global.h"
#include "engine/scene/Layers.h"

namespace Vornhalt {

LayerUtil::LayerUtil() {
    for (std::size_t index = 0; index < playerLayers.size(); ++index) {
        playerLayers[index] = Engine::Layers::Named("Player" + std::to_string(index));
        entityLayers[index] = Engine::Layers::Named("Entities" + std::to_string(index));
    }
}

int LayerUtil::PlayerLayer(int playerIndex) {
    // The bounds check also rejects a negative index, which turns into a huge unsigned one.
    return Engine::Global<LayerUtil>().playerLayers.at(playerIndex);
}

int LayerUtil::EntityLayer(int playerIndex) {
    return Engine::Global<LayerUtil>().entityLayers.at(playerIndex);
}

} // namespace Vornhalt
