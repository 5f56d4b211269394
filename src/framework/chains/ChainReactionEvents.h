#pragma once

#include "framework/chains/IChainReactionEvent.h"

#include <any>
#include <deque>
#include <memory>
#include <vector>

namespace Vornhalt::ChainReactions {

/// An event made of callbacks, each of them optional.
class ChainReactionEvent : public IChainReactionEvent {
public:
    void Begin() override { OnBegin(); }
    void Update() override { OnUpdate(); }
    void End() override { OnEnd(); }
    /// Complete at once without a predicate, and also when the predicate's owner has died.
    bool CheckComplete() override { return !OnCheckComplete || OnCheckComplete(); }

    Action OnBegin;
    Action OnUpdate;
    Action OnEnd;
    Predicate OnCheckComplete;
};

/// Waits for some seconds of the chain's clock, or until the predicate ends the wait early.
class ChainReactionDelayEvent final : public IChainReactionEvent {
public:
    explicit ChainReactionDelayEvent(float duration, Predicate checkCompleteOverride = nullptr)
        : checkCompleteOverride(std::move(checkCompleteOverride)), duration(duration) {}

    void Begin() override { startTime = timeProvider->Now(); }
    bool CheckComplete() override {
        return timeProvider->Now() - startTime >= duration || checkCompleteOverride();
    }

private:
    Predicate checkCompleteOverride;
    float duration;
    float startTime = 0;
};

/// Takes one step of a routine at each step of the chain, and hands on the messages that it yields.
class EnumeratorChainReactionEvent final : public IChainReactionEvent {
public:
    using MessageHandler = Callback<void(const std::any&)>;

    explicit EnumeratorChainReactionEvent(Routine routine, MessageHandler onMessage = nullptr)
        : enumarableCurrentChanged(std::move(onMessage)), routine(std::move(routine)) {}

    void Update() override;
    bool CheckComplete() override { return routine.IsFinished(); }

private:
    MessageHandler enumarableCurrentChanged;
    Routine routine;
};

/// Runs its members side by side, and is complete when the last of them is.
class ChainReactionGroupEvent final : public IChainReactionEvent {
public:
    explicit ChainReactionGroupEvent(std::vector<std::shared_ptr<IChainReactionEvent>> members)
        : eventList(std::move(members)) {}

    void Begin() override;
    void Update() override;
    void End() override;
    bool CheckComplete() override;

private:
    std::vector<std::shared_ptr<IChainReactionEvent>> eventList;
};

/// Events that are taken one at a time.
class ChainReactionEventList {
public:
    void Add(std::shared_ptr<IChainReactionEvent> event) { waiting.push_back(std::move(event)); }
    const std::deque<std::shared_ptr<IChainReactionEvent>>& Waiting() const { return waiting; }

    /// Moves the first waiting event into `current`, which is null when there was none.
    void Next();
    void Dispose() { current.reset(); }

    std::shared_ptr<IChainReactionEvent> current;

private:
    std::deque<std::shared_ptr<IChainReactionEvent>> waiting;
};

} // namespace Vornhalt::ChainReactions
