#pragma once

#include "framework/application/ApplicationState.h"
#include "framework/application/ILoadingView.h"
#include "framework/chains/ChainReaction.h"

namespace Vornhalt::Applications {

/// Stands between two states while something really loads: takes one step of the change's chain in each
/// update, and hands over once the next state is preloaded.
class ApplicationLoadState : public ApplicationState {
public:
    explicit ApplicationLoadState(Ref<ILoadingView> loadingView = nullptr) : loadingView(loadingView) {}

    virtual void BeginLoad(std::shared_ptr<ChainReaction> chain, std::shared_ptr<ApplicationState> next);

    /// Throws: a loading state is never preloaded.
    Routine PreloadRoutine() override;
    void End() override;
    void Update() override;
    void GotoStateTitle() override {}

private:
    std::shared_ptr<ChainReaction> chainreaction;
    std::shared_ptr<ApplicationState> nextState;
    Ref<ILoadingView> loadingView;
};

} // namespace Vornhalt::Applications
