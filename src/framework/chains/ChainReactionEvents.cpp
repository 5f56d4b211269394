#include "framework/chains/ChainReactionEvents.h"

namespace Vornhalt::ChainReactions {

void EnumeratorChainReactionEvent::Update() {
    std::any message;
    if (routine.Step(message) && message.has_value())
        enumarableCurrentChanged(message);
}

void ChainReactionGroupEvent::Begin() {
    for (const auto& member : eventList) {
        member->timeProvider = timeProvider;
        member->Begin();
    }
}

void ChainReactionGroupEvent::Update() {
    for (const auto& member : eventList)
        member->Update();
}

void ChainReactionGroupEvent::End() {
    for (const auto& member : eventList)
        member->End();
}

bool ChainReactionGroupEvent::CheckComplete() {
    for (auto i = std::ssize(eventList) - 1; i >= 0; --i) {
        if (eventList[i]->CheckComplete()) {
            eventList[i]->End();
            eventList.erase(eventList.begin() + i);
        }
    }
    return eventList.empty();
}

void ChainReactionEventList::Next() {
    current.reset();
    if (waiting.empty())
        return;
    current = std::move(waiting.front());
    waiting.pop_front();
}

} // namespace Vornhalt::ChainReactions
