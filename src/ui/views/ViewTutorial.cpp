/*
 * Pages through a set of images by keeping one object active at a time. `OnValidation` collects
 * the pages in order, and `ShowPage` is the only place that changes the index, so index and
 * visible page stay together.
 */
#include "ui/views/ViewTutorial.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewTutorial);

void ViewTutorial::TransitionIn() {
    TransitionIn(false);
    ShowPage(0);
}

bool ViewTutorial::ShowNextTutorial() {
    // With five pages, index 3 leads on to 4, and at index 4 the test is 5 >= 5: the page stays
    // and the caller gets true. An empty list gives true at once.
    if (currentTutorialIndex + 1 >= std::ssize(tutorialScreens))
        return true;
    ShowPage(currentTutorialIndex + 1);
    return false;
}

void ViewTutorial::OnValidation(const OperationResultHandler& handler) {
    constexpr int pageCount = 5;
    View::OnValidation(handler);
    // Validating again starts afresh instead of doubling the pages. An image that is not found is
    // skipped, and the later ones move up.
    tutorialScreens.clear();
    for (int page = 1; page <= pageCount; ++page)
        if (const Ref<Engine::Image> screen = GetElement<Engine::Image>("*/Image{0}", page))
            tutorialScreens.push_back(screen);
}

void ViewTutorial::ShowPage(int index) {
    currentTutorialIndex = index;
    for (int page = 0; page < std::ssize(tutorialScreens); ++page)
        tutorialScreens[page]->Owner().SetActive(page == index);
}

} // namespace Vornhalt
