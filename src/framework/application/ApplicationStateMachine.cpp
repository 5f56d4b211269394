/*
 * Carries out a change of state by pumping a chain made of the old state's unload routine and the
 * new state's preload routine. If the chain runs empty, the new state is entered within the same
 * call. If a routine asks for a load, the rest of the chain goes to a loading state, which later
 * requests the same change again with the preload marked as done.
 */
#include "framework/application/ApplicationStateMachine.h"

#include "framework/application/ApplicationLoadState.h"

namespace Vornhalt::Applications {
namespace {

/// No time passes while a change is pumped, so a routine that waits for any would go on for ever.
constexpr int longestPump = 1'000'000;

} // namespace

// The plain placeholder state means that `currentState` is not null even before the first change.
ApplicationStateMachine::ApplicationStateMachine()
    : OnVerify([](std::shared_ptr<ApplicationState> state) { return state; }),
      CreateLoadState([] { return std::make_shared<ApplicationLoadState>(); }),
      currentState(std::make_shared<ApplicationState>()) {}

void ApplicationStateMachine::Update() {
    currentState->Update();
}

void ApplicationStateMachine::ChangeState(std::shared_ptr<ApplicationState> nextState) {
    if (!CreateLoadState)
        throw std::logic_error("CreateLoadState is null");
    if (!nextState)
        throw std::invalid_argument("There is no state to change to");
    // The checks above come first, so a rejected call leaves the current state running.
    currentState->End();
    nextState = OnVerify(std::move(nextState));

    const auto chain = std::make_shared<ChainReaction>();
    const bool needsPreloading = NeedsPreloading(currentState, nextState, *chain);
    // Has to precede `Enter`, as `Begin` may itself call `ChangeState`.
    Bind(*nextState);
    if (!needsPreloading)
        return Enter(nextState);

    const std::shared_ptr<ApplicationLoadState> loadState = CreateLoadState();
    Bind(*loadState);
    loadState->BeginLoad(chain, nextState);
    Enter(loadState);
}

bool ApplicationStateMachine::NeedsPreloading(const std::shared_ptr<ApplicationState>& prevState,
                                              const std::shared_ptr<ApplicationState>& newState,
                                              ChainReaction& chain) {
    // Shared, because the message handlers stay in the chain after this call returns when a
    // loading state takes it over.
    const auto isLoadWanted = std::make_shared<bool>(false);
    // Holding the old state here keeps it alive for as long as its unload routine is in the chain.
    const auto onMessage = [isLoadWanted, prevState](const std::any& message) {
        // The pointer form of the cast gives null for a message of another type, which is then
        // ignored.
        const auto* request = std::any_cast<LoadOperationMessage>(&message);
        *isLoadWanted |= request && *request == LoadOperationMessage::DO_PRELOAD_STATE;
    };
    using ChainReactions::EnumeratorChainReactionEvent;
    chain.Add(std::make_shared<EnumeratorChainReactionEvent>(prevState->UnloadRoutine(), onMessage));
    if (!newState->hasBeenPreloaded)
        chain.Add(std::make_shared<EnumeratorChainReactionEvent>(newState->PreloadRoutine(), onMessage));

    int budget = longestPump;
    // Stops at the first load request and leaves the remaining steps in the chain.
    for (; budget > 0 && chain.Count() > 0 && !*isLoadWanted; --budget)
        chain.Update();
    if (budget == 0)
        throw std::runtime_error("Infinite Load Error");
    return *isLoadWanted;
}

void ApplicationStateMachine::Bind(ApplicationState& state) {
    state.ChangeState = {this, &ApplicationStateMachine::ChangeState};
}

void ApplicationStateMachine::Enter(std::shared_ptr<ApplicationState> state) {
    // The old state is often still running the method that asked for the change, so it must not be
    // destroyed yet.
    Engine::KeepUntilEndOfUpdate(std::exchange(currentState, std::move(state)));
    currentState->Begin();
}

} // namespace Vornhalt::Applications
