#pragma once

#include "engine/scene/Component.h"
#include "framework/chains/ChainReaction.h"

namespace Vornhalt::ChainReactions {

/// Shows what a chain can do: sets out some cubes, then flashes and rolls the main camera three times.
class Example final : public Engine::Component {
    void OnStart() override;
    void OnUpdate() override { chain.Update(); }

    void PlaceCubes();
    void RunPass();

    ChainReaction chain;
    int iteration = 0;
};

} // namespace Vornhalt::ChainReactions
