#include "tools/log/StateLogOverlay.h"

#include "flow/session/GameSession.h"
#include "flow/states/menu/StateBoot.h"
#include "framework/application/DeveloperStates.h"
#include "tools/diagnostics/FPSCount.h"
#include "tools/diagnostics/MemoryReports.h"
#include "tools/log/LogModule.h"

namespace Vornhalt::Modules::LogModules {
namespace {

const bool isListed = Applications::DeveloperStates::Add(
    "log-overlay", "The game with the frame rate and the controllers over it",
    [] { return std::make_shared<StateLogOverlay>(); });

} // namespace

Routine StateLogOverlay::PreloadRoutine() {
    co_yield LoadOrGetModule(logModule);
}

void StateLogOverlay::Begin() {
    // The frame time on screen, and what memory is held in the log once a second.
    Engine::SceneObject& overlay = logModule->GetSceneRoot<LogModuleRoot>()->Owner();
    overlay.AddComponent<FPSCount>();
    overlay.AddComponent<DebugProfiler>();
    ChangeState(Tovrask::StateBoot::FirstMenu(Tovrask::GameSession::Create()));
}

} // namespace Vornhalt::Modules::LogModules
