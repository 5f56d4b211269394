/*
 * Supplies what states share by default: load results go to the log, the title state comes from a
 * hook, and the cursor follows the controller in use. A state that overrides `Update` without
 * calling the base loses the cursor handling.
 */
#include "framework/application/ApplicationState.h"

#include "engine/host/Application.h"
#include "engine/input/Controllers.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/application/ApplicationHooks.h"

namespace Vornhalt::Applications {

void ApplicationState::OnLoadError(const OperationResultMessage& result) {
    Engine::Log::Error(result.message);
}

void ApplicationState::OnLoadSuccess(const OperationResultMessage& result) {
    Engine::Log::Info(result.message);
}

void ApplicationState::Update() {
    Engine::Controllers& controllers = Engine::Controllers::Current();
    const bool usesMouse = &controllers.LastActive() == &controllers.Mouse();
    // Only a change gets past this, so the raycast below does not run in every update.
    if (usesMouse == Engine::Screen::IsCursorVisible())
        return;
    Engine::Screen::SetCursorVisible(usesMouse);
    // Must follow the switch, because it reads the cursor's new visibility to choose between enter
    // and exit.
    UpdatePointerHoverState();
}

void ApplicationState::GotoStateTitle() {
    ChangeState(ApplicationHooks::Current().newTitleState());
}

void ApplicationState::UpdatePointerHoverState() {
    if (!Engine::EventSystem::Current())
        return;
    const Engine::PointerEvent pointer{.position = Engine::Input::MousePosition()};
    for (const Ref<Engine::SceneObject>& hit : Engine::EventSystem::RaycastAll(pointer.position)) {
        // The hit may be a part of a widget, such as the label on a button, so the parents are
        // searched as well.
        const Ref<Engine::Selectable> widget =
            hit ? hit->GetComponentInParent<Engine::Selectable>() : nullptr;
        if (widget && Engine::Screen::IsCursorVisible())
            widget->OnPointerEnter(pointer);
        else if (widget)
            widget->OnPointerExit(pointer);
    }
}

// Both handlers are virtual, so a derived state's override receives the result.
LoadHandlers ApplicationState::Handlers() {
    return {.onError = {this, &ApplicationState::OnLoadError},
            .onSuccess = {this, &ApplicationState::OnLoadSuccess}};
}

} // namespace Vornhalt::Applications
