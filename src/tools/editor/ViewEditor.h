#pragma once

#include "tools/editor/IngameEditorWindow.h"
#include "ui/views/View.h"

#include <string_view>

namespace Engine {
class Text;
}

namespace Vornhalt {
class UIList;
enum class Difficulty;
} // namespace Vornhalt

namespace Vornhalt::Modules::MenuModules {

/// Frames the chart editor: its timeline, what song, difficulty, step and mode it is at, and its options
/// list. An editor state would drive it through these operations.
class ViewEditor final : public View {
public:
    /// Shows the loading text, or else the timeline.
    void ShowLoading(bool on);
    void OpenOptionsMenu();
    void CloseOptionsMenu();
    void SetDifficulty(Difficulty difficulty);
    /// "???" for no name.
    void SetName(std::string_view name);
    void SetStep(std::string_view text);
    void SetEditMode(IngameEditorWindow::EditMode mode);
    void TransitionOutDirectly() override;

    Ref<IngameEditorWindow> editorWindow;
    Ref<Engine::Text> Difficulty;
    Ref<Engine::Text> SongName;
    Ref<Engine::Text> Step;
    Ref<Engine::Text> Mode;
    Ref<Engine::Text> Loading;
    Ref<UIList> ListOptions;
    Ref<Engine::SceneObject> IndicatorListCreate;
    Ref<Engine::SceneObject> IndicatorListSelect;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt::Modules::MenuModules
