#pragma once

#include "engine/scene/Component.h"
#include "framework/chains/ChainReaction.h"

namespace Vornhalt::ChainReactions {

/// Steps a chain once in each update, from an object of its own, which it destroys when the chain is empty.
class ChainReactionRunner final : public Engine::Component {
public:
    /// The chain of a new runner, to be filled before the next update.
    static ChainReaction& Create();

private:
    void OnUpdate() override;

    ChainReaction chain;
};

} // namespace Vornhalt::ChainReactions
