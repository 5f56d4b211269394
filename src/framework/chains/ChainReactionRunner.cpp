#include "framework/chains/ChainReactionRunner.h"

#include "framework/PersistentComponent.h"

namespace Vornhalt::ChainReactions {

ChainReaction& ChainReactionRunner::Create() {
    return CreatePersistent<ChainReactionRunner>("ChainReaction")->chain;
}

void ChainReactionRunner::OnUpdate() {
    chain.Update();
    if (chain.Count() == 0)
        Engine::Destroy(Owner());
}

} // namespace Vornhalt::ChainReactions
