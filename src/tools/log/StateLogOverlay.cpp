#include "tools/log/StateLogOverlay.h"

#include "engine/host/Application.h"
#include "engine/ui/DebugDraw.h"
#include "flow/session/GameSession.h"
#include "flow/states/menu/StateBoot.h"
#include "framework/application/DeveloperStates.h"
#include "tools/diagnostics/FPSCount.h"
#include "tools/diagnostics/MemoryReports.h"
#include "tools/log/LogModule.h"

namespace Vornhalt::Modules::LogModules {
namespace {

const bool isListed = Applications::DeveloperStates::Add(
    "log-overlay", "The game with the frame rate, the memory and the controllers over it",
    [] { return std::make_shared<StateLogOverlay>(); });

/// Shows the memory line that the profiler logged last, under the frame time, small enough to fit upright.
class MemoryLine final : public Engine::Component {
public:
    Ref<DebugProfiler> profiler;

private:
    void OnUpdate() override {
        // In whole pixels, as the frame time's label.
        const int width = Engine::Screen::Width();
        const int top = Engine::Screen::Height() / FPSCount::heightShare;
        const int size = std::min(width, Engine::Screen::Height()) / FPSCount::heightShare;
        const auto pixels = [](int count) { return static_cast<float>(count); };
        Engine::DebugDraw::Label(
            Engine::Rect::FromCorners({0, pixels(top)}, {pixels(width), pixels(top + size)}),
            profiler->LastReport(), {.fontSize = pixels(size), .color = Engine::Color::yellow});
    }
};

} // namespace

Routine StateLogOverlay::PreloadRoutine() {
    co_yield LoadOrGetModule(logModule);
}

void StateLogOverlay::Begin() {
    // The frame time on screen, and what memory is held in the log and under it once a second.
    Engine::SceneObject& overlay = logModule->GetSceneRoot<LogModuleRoot>()->Owner();
    overlay.AddComponent<FPSCount>();
    overlay.AddComponent<MemoryLine>()->profiler = overlay.AddComponent<DebugProfiler>();
    ChangeState(Tovrask::StateBoot::FirstMenu(Tovrask::GameSession::Create()));
}

} // namespace Vornhalt::Modules::LogModules
