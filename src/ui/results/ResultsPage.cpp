/*
 * Shows a results page with a delayed transition, after cancelling a hide still pending.
 */
#include "ui/results/ResultsPage.h"

#include "ui/widgets/UITransition.h"

namespace Vornhalt {

void ResultsPage::TransitionIn(float delay) {
    CancelPendingHide();
    SetActive(true);
    if (Transition())
        Transition()->In(delay, false);
}

} // namespace Vornhalt
