/*
 * Finds the options list and, in each update, advances the transitions beneath the view in
 * unscaled time.
 */
#include "ui/views/ViewGamePause.h"

#include "engine/content/Fields.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewGamePause);

void ViewGamePause::Describe(Engine::Fields& fields) {
    fields("listOptionsName", listOptionsName);
    fields("listLatencyInput", listLatencyInput);
    fields("listLatencyVideo", listLatencyVideo);
}

void ViewGamePause::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    listOptions = GetElement<UIList>(listOptionsName);
}

void ViewGamePause::OnUpdate() {
    // The vector is a member that is refilled each time. Without the clearing, appending would
    // list a transition again and advance it more than once per update.
    transitions.clear();
    Owner().AppendComponentsInChildren(transitions);
    for (const Ref<UITransition>& transition : transitions)
        transition->ManualUnscaledUpdate();
}

} // namespace Vornhalt
