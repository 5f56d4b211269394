#pragma once

#include "ui/views/View.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Vornhalt {

/// The five pages that teach the game.
class ViewTutorial final : public AnimatedView {
public:
    using AnimatedView::TransitionIn;
    /// Starts at the first page.
    void TransitionIn() override;
    /// Turns the page, or on the last one gives true.
    bool ShowNextTutorial();

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void ShowPage(int index);

    std::vector<Ref<Engine::Image>> tutorialScreens;
    int currentTutorialIndex = 0;
};

} // namespace Vornhalt
