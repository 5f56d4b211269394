/*
 * Shows a yes or no question and puts the selection on one of its answers. `OnValidation` finds
 * the parts, of which the label and the transition may be absent but both buttons are needed. What
 * an answer does is left to the user of the dialog.
 */
#include "ui/widgets/UIConfirmDialog.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "input/RemapInputHelper.h"
#include "ui/widgets/MenuSound.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/selection/Dispatchers.h"

namespace Vornhalt {

ENGINE_REGISTER(UIConfirmDialog);

void UIConfirmDialog::ShowDialog(std::string_view text, bool confirmIsSelected) {
    Owner().SetActive(true);
    // An empty text keeps what the label already says.
    if (label && !text.empty())
        label->SetString(text);
    if (transition) {
        // An instant way out that is still pending from `OutInstantly` could otherwise take the
        // dialog away again just after it comes in.
        transition->CancelTrigger(UITransition::Hashes().AnimatorHashTriggerOutInstantly);
        transition->In(false);
    }
    // Passing through no selection makes the next line a real change, even if that button was
    // already selected.
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    RemapInputHelper::SetCurrentSelectedSceneObject((confirmIsSelected ? yesButton : noButton)->Owner());
}

void UIConfirmDialog::HideDialog() {
    if (transition)
        transition->Out(false);
    Owner().SetActive(false);
}

void UIConfirmDialog::OutInstantly() {
    if (transition)
        transition->OutInstantly(false);
}

void UIConfirmDialog::OnValidation(const OperationResultHandler&) {
    yesButton = GetElement<Engine::Button>("*/Answer Yes");
    noButton = GetElement<Engine::Button>("*/Answer No");
    transition = GetElement<UITransition>();
    label = GetElement<Engine::Text>("*/Text");
    canvasGroup = GetElement<Engine::CanvasGroup>();
}

void UIConfirmDialog::OnStart() {
    for (const Ref<Engine::Button>& answer : {yesButton, noButton})
        answer->Owner().GetOrAddComponent<SelectDispatcher>()->Selected = [] {
            PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
        };
}

} // namespace Vornhalt
