/*
 * Finds the overlay's log, panel and visualizer when the scene root is validated, then rewrites
 * the panel's label in every update. The text is put together from the frame rate GameLog
 * measured, the controller used last and the controllers each player holds. SetLogTag and
 * SetTrackTransform only pass their values on to GameLog, whose next report carries them.
 */
#include "tools/log/LogModule.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapJoystickAssigner.h"
#include "tools/log/GameLog.h"
#include "tools/log/LogVisualizer.h"

namespace Vornhalt::Modules::LogModules {

ENGINE_REGISTER(LogModule);
ENGINE_REGISTER(LogPanel);
ENGINE_REGISTER(LogModuleRoot);

namespace {

// In updates, not seconds: the cameras are counted at update 0, 100, 200 and so on.
constexpr std::uint32_t camerasCountedEvery = 100;

} // namespace

void LogPanel::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    fpsLabel = GetElement<Engine::Text>(fpsLabelName);
}

void LogModuleRoot::OnValidateSceneRoot(const OperationResultHandler& handler) {
    _log = GetElement<GameLog>();
    LogPanel = GetElement<Modules::LogModules::LogPanel>(viewLogPanelName);
    if (LogPanel) {
        // The panel looks up its label while it is validated, so this has to come before the label
        // is asked for.
        LogPanel->Validate(handler);
        if (LogPanel->FPSLabel())
            labelText = LogPanel->FPSLabel()->String();
    }
    LogVisualizer = GetElement<::LogVisualizer>(logVisualizerName);
}

void LogModuleRoot::SetLogTag(std::string tag) {
    _log->SetCurrentTag(std::move(tag));
}

void LogModuleRoot::SetTrackTransform(Ref<Engine::Transform> transform) {
    _log->SetTrackedObject(transform);
}

// Other kinds of controller are skipped: a keyboard and joysticks 0 and 2 give "0,2", and a
// keyboard alone gives "---".
std::string LogModuleRoot::GetControllersText(const Engine::InputPlayer& player) {
    std::string ids;
    for (const Ref<Engine::Controller>& controller : player.HeldControllers())
        if (controller->Type() == Engine::ControllerType::Joystick)
            ids += (ids.empty() ? "" : ",") + std::to_string(controller->Id());
    return ids.empty() ? "---" : ids;
}

void LogModuleRoot::OnUpdate() {
    if (frame % camerasCountedEvery == 0)
        activeCameras = CountActiveCameras();
    ++frame;
    // The label's own text is overwritten here, which is why the authored pattern was kept in
    // labelText beforehand.
    LogPanel->FPSLabel()->SetString(OverlayText());
}

std::string LogModuleRoot::OverlayText() const {
    // Formatted from the kept pattern each time, so "{0}" is still there for the next update.
    std::string text = Engine::Format(labelText, _log->FPS());
    text += "\n\nLast Used:\n\t";
    if (const Ref<Engine::Controller> last = ControlTypeHelper::GetLastUsedControllerAll())
        text += last->Name() + " " + Engine::Format("({0})", last->LastActiveTime());
    else
        text += "--- ";
    const Engine::InputMapping& input = Engine::InputMapping::Current();
    // Until the input mapping is ready the text ends after the controller used last.
    if (input.IsReady()) {
        text += "\nPlayers:";
        for (const Ref<Engine::InputPlayer>& player : input.AllPlayers()) {
            // Players who hold all the controllers assigned to them stand out in lime; the rest
            // keep the label's own colour.
            const bool holdsAll = RemapJoystickAssigner::HasAllControllersAssigned(player);
            text += "\n" + (holdsAll ? "<color=lime>" + player->Name() + "</color>" : player->Name());
            for (const Ref<Engine::Controller>& controller : player->HeldControllers())
                text += "\n\t" + controller->Name();
        }
    }
    return text;
}

int LogModuleRoot::CountActiveCameras() const {
    int count = 0;
    // Every hundredth update, so the walk through the scenes costs nothing that shows.
    for (const Ref<Engine::Camera>& camera : Engine::FindAll<Engine::Camera>())
        count += camera->IsEnabled();
    return count;
}

} // namespace Vornhalt::Modules::LogModules
