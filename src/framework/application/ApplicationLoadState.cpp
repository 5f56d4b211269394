/*
 * Steps the chain once in each update and changes to the next state once the action added at the
 * chain's end has marked it as preloaded.
 */
#include "framework/application/ApplicationLoadState.h"

#include "engine/core/Memory.h"

namespace Vornhalt::Applications {

void ApplicationLoadState::BeginLoad(std::shared_ptr<ChainReaction> chain,
                                     std::shared_ptr<ApplicationState> next) {
    if (loadingView)
        loadingView->TransitionIn();
    // A change to this state therefore skips `PreloadRoutine`, which would throw.
    hasBeenPreloaded = true;
    chainreaction = std::move(chain);
    nextState = std::move(next);
    chainreaction->AddAction([next = nextState] { next->hasBeenPreloaded = true; });
}

Routine ApplicationLoadState::PreloadRoutine() {
    throw std::logic_error("A loading state is never preloaded");
}

void ApplicationLoadState::End() {
    if (loadingView)
        loadingView->TransitionOutDirectly();
    // Loading leaves many small blocks free between those that stay; their pages go back now.
    Engine::Memory::ReleaseFree();
}

void ApplicationLoadState::Update() {
    // Tested before the chain is stepped, so the handover comes one update after the mark is set.
    if (nextState && nextState->hasBeenPreloaded)
        ChangeState(nextState);
    if (chainreaction)
        chainreaction->Update();
}

} // namespace Vornhalt::Applications
