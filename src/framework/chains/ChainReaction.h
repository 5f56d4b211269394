#pragma once

#include "engine/core/Time.h"
#include "framework/chains/ChainReactionEvents.h"

#include <string>

namespace Vornhalt::ChainReactions {

/// A queue of events that run strictly one after another, one step for each call of `Update`. A step ends at
/// most one event. The chain may be cleared, added to or destroyed from inside its running event.
class ChainReaction final : public ITimeProvider {
public:
    void Add(std::shared_ptr<IChainReactionEvent> event);
    void AddAction(Action action);
    void AddDelay(float seconds);
    void WaitUntil(Predicate predicate);
    /// Runs a routine, dropping its messages.
    void AddEnumerable(Routine routine);
    void AddLog(std::string message);

    /// Drops the current and the queued events without ending them.
    void Clear();
    void Update();

    /// The queued events, without and with the current one.
    int Size() const { return std::ssize(list.Waiting()); }
    int Count() const { return Size() + (list.current ? 1 : 0); }

    float Now() const override { return timeProvider(); }
    /// A routine that steps the chain until it is empty or gone.
    Routine GetEnumerator();
    /// A line for each queued event.
    std::string ToString() const;

    Callback<float()> timeProvider = Engine::Time::Now;

private:
    ChainReactionEventList list;
};

} // namespace Vornhalt::ChainReactions

namespace Vornhalt {

using ChainReactions::ChainReaction;

} // namespace Vornhalt
