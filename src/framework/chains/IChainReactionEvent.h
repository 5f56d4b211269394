#pragma once

#include "framework/Vocabulary.h"

namespace Vornhalt::ChainReactions {

class ChainReaction;

class ITimeProvider : public Engine::Tracked {
public:
    /// In seconds.
    virtual float Now() const = 0;
};

/// One link of a chain: begun once, updated at each step until it reports completion, then ended.
class IChainReactionEvent {
public:
    virtual ~IChainReactionEvent() = default;

    virtual void Begin() {}
    /// The first time in the step that called `Begin`.
    virtual void Update() {}
    virtual void End() {}
    virtual bool CheckComplete() = 0;

    /// The clock to read; the chain sets itself when the event is added.
    Ref<ITimeProvider> timeProvider;
};

/// An event that can be told which chain it belongs to.
class IChainReactionTimeEvent {
public:
    Ref<ChainReaction> chainReaction;
};

} // namespace Vornhalt::ChainReactions
