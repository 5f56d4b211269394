#include "framework/application/ApplicationState.h"

#include "engine/host/Application.h"
#include "engine/input/Controllers.h"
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
    if (usesMouse == Engine::Screen::IsCursorVisible())
        return;
    Engine::Screen::SetCursorVisible(usesMouse);
}

void ApplicationState::GotoStateTitle() {
    ChangeState(ApplicationHooks::Current().newTitleState());
}

LoadHandlers ApplicationState::Handlers() {
    return {.onError = {this, &ApplicationState::OnLoadError},
            .onSuccess = {this, &ApplicationState::OnLoadSuccess}};
}

} // namespace Vornhalt::Applications
