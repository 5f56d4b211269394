#pragma once

#include "framework/modules/ApplicationModule.h"
#include "framework/modules/SceneRoot.h"
#include "ui/views/View.h"

#include <cstdint>
#include <string>

namespace Engine {
class InputPlayer;
class Text;
} // namespace Engine

class LogVisualizer;

namespace Vornhalt::Modules::LogModules {

class GameLog;

/// The developers' overlay: frame rate, the controller used last and who holds which controllers.
class LogModule final : public ApplicationModule {};

/// The overlay's panel.
class LogPanel final : public View {
public:
    Ref<Engine::Text> FPSLabel() const { return fpsLabel; }

    std::string fpsLabelName = "*/lblFPS";

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<Engine::Text> fpsLabel;
};

/// The root of the log module's scene, which writes the overlay in every update.
class LogModuleRoot final : public Applications::SceneRoot {
public:
    void SetLogTag(std::string tag);
    void SetTrackTransform(Ref<Engine::Transform> transform);
    /// The ids of the player's pads, or "---" for none.
    static std::string GetControllersText(const Engine::InputPlayer& player);
    /// What the overlay shows now.
    std::string OverlayText() const;
    /// Enabled cameras on active objects, counted every hundredth update.
    int ActiveCameras() const { return activeCameras; }

    Ref<GameLog> _log;
    Ref<Modules::LogModules::LogPanel> LogPanel;
    std::string viewLogPanelName = "*/LogPanel";
    Ref<::LogVisualizer> LogVisualizer;
    std::string logVisualizerName = "*/LogVisualizer";
    /// The first line, with "{0}" for the frame rate: the label's authored text.
    std::string labelText;

private:
    void OnValidateSceneRoot(const OperationResultHandler& handler) override;
    void OnUpdate() override;
    int CountActiveCameras() const;

    std::uint32_t frame = 0;
    int activeCameras = 0;
};

} // namespace Vornhalt::Modules::LogModules
