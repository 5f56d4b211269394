/*
 * Gathers the widgets of the settings screen for the states that fill it, and switches the screen
 * on and off at once. The members with a capital, such as `List`, are mostly paths, which
 * `OnValidation` resolves into the references in small letters. The two slider lists and
 * `listItemSmall` are references that come straight from the described fields.
 */
#include "ui/views/ViewSettingsMenu.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/widgets/UIConfirmDialog.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"
#include "ui/widgets/list/UISettingsList.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewSettingsMenu);

void ViewSettingsMenu::Describe(Engine::Fields& fields) {
    fields("List", List);
    fields("InputIndicators", InputIndicators);
    fields("ConfirmDialog", ConfirmDialog);
    fields("CloseButton", CloseButton);
    fields("listItemSmall", listItemSmall);
    fields("HSliderList", HSliderList);
    fields("VSliderList", VSliderList);
}

void ViewSettingsMenu::TransitionIn() {
    SetActive(true);
    uiTransition->InInstantly(false);
}

// The dialog goes out along with the screen, so it is not left open for the next visit. The object
// is switched off last, after both transitions have had their call.
void ViewSettingsMenu::TransitionOut() {
    confirmDialog->OutInstantly();
    uiTransition->OutInstantly(false);
    SetActive(false);
}

void ViewSettingsMenu::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    list = GetElement<UISettingsList>(List);
    closeButton = GetElement<ButtonWithEvents>(CloseButton);
    inputIndicators = GetElement<UIIndicatorList>(InputIndicators);
    confirmDialog = GetElement<UIConfirmDialog>(ConfirmDialog);
    darkenImage = GetElement<Engine::Image>();
    title = GetElement<Engine::Text>("*/Title");
    soundTextDescription = GetElement<Engine::Text>("*/List/bluetoothText");
    uiTransition = GetElement<UITransition>();

    // The dialog looks up its own parts, and it gets the same handler as this view.
    if (confirmDialog)
        confirmDialog->Validate(handler);
}

} // namespace Vornhalt
