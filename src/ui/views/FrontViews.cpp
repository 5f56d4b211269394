/*
 * Registers the front menu's views and looks up the lists, dialog and indicators that they offer
 * as public fields. Showing and hiding is left to the base classes, except that the start menu
 * closes its dialog on the way in.
 */
#include "ui/views/FrontViews.h"

#include "engine/content/Fields.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/widgets/UIConfirmDialog.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewTitleMenu);
ENGINE_REGISTER(ViewLanguageMenu);
ENGINE_REGISTER(ViewStartMenu);
ENGINE_REGISTER(ViewExtraCredits);

void ViewLanguageMenu::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    list = GetElement<UIList>("List - Menu");
}

// The form without a side ends up here too, since the base class passes it on with false.
void ViewStartMenu::TransitionIn(bool left) {
    // The dialog goes before the animation in starts, so that not one frame shows it.
    SetActive(true);
    confirmDialog->Owner().SetActive(false);
    AnimatedView::TransitionIn(left);
}

void ViewStartMenu::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    listStart = GetElement<UIList>("*/List - StartMenu");
    confirmDialog = GetElement<UIConfirmDialog>("*/PopupQuestion");
    // The dialog is validated along with the view, through the same handler.
    if (confirmDialog)
        confirmDialog->Validate(handler);
}

void ViewExtraCredits::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    inputIndicators = GetElement<UIIndicatorList>("*/InputIndicators");
}

} // namespace Vornhalt
