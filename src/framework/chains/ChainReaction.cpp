#include "framework/chains/ChainReaction.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Vornhalt::ChainReactions {
namespace {

Routine StepUntilEmpty(Ref<ChainReaction> chain) {
    while (chain && chain->Count() > 0) {
        chain->Update();
        co_yield nextStep;
    }
}

std::string DescriptionOf(const IChainReactionEvent& event) {
    const auto* plain = dynamic_cast<const ChainReactionEvent*>(&event);
    if (!plain)
        return {};
    const auto presence = [](const Action& action) { return action ? "true" : "null"; };
    return Engine::Format("OnBegin: {0},\tOnUpdate: {1},\tOnEnd: {2}", presence(plain->OnBegin),
                          presence(plain->OnUpdate), presence(plain->OnEnd));
}

} // namespace

void ChainReaction::Add(std::shared_ptr<IChainReactionEvent> event) {
    event->timeProvider = this;
    list.Add(std::move(event));
}

void ChainReaction::AddAction(Action action) {
    const auto event = std::make_shared<ChainReactionEvent>();
    event->OnBegin = std::move(action);
    Add(event);
}

void ChainReaction::AddDelay(float seconds) {
    Add(std::make_shared<ChainReactionDelayEvent>(seconds));
}

void ChainReaction::WaitUntil(Predicate predicate) {
    const auto event = std::make_shared<ChainReactionEvent>();
    event->OnCheckComplete = std::move(predicate);
    Add(event);
}

void ChainReaction::AddEnumerable(Routine routine) {
    Add(std::make_shared<EnumeratorChainReactionEvent>(std::move(routine)));
}

void ChainReaction::AddLog(std::string message) {
    AddAction([message = std::move(message)] { Engine::Log::Info(message); });
}

void ChainReaction::Clear() {
    list = {};
}

void ChainReaction::Update() {
    if (Count() == 0)
        return;
    const bool begins = !list.current;
    if (begins)
        list.Next();
    const std::shared_ptr<IChainReactionEvent> event = list.current;
    const auto isCurrent = [&event, chain = Ref(this)] { return chain && chain->list.current == event; };

    if (begins)
        event->Begin();
    if (isCurrent())
        event->Update();
    if (isCurrent() && event->CheckComplete() && isCurrent()) {
        event->End();
        if (isCurrent())
            list.Dispose();
    }
}

Routine ChainReaction::GetEnumerator() {
    return StepUntilEmpty(this);
}

std::string ChainReaction::ToString() const {
    std::string text;
    for (const std::shared_ptr<IChainReactionEvent>& queued : list.Waiting()) {
        const IChainReactionEvent& event = *queued;
        text += Engine::Format("{0}: {1}\n", Engine::SimpleName(typeid(event)), DescriptionOf(event));
    }
    return text;
}

} // namespace Vornhalt::ChainReactions
