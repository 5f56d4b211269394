/*
 * Shows the chart editor's screen around the timeline: song name, difficulty, step and mode texts,
 * a loading notice and an options list. It keeps no editing state and just passes what its caller
 * hands it to the wired elements, so validation must have run before the setters are called.
 */
#include "tools/editor/ViewEditor.h"

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "input/RemapInputHelper.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/list/UIItemData.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt::Modules::MenuModules {

ENGINE_REGISTER(ViewEditor);

void ViewEditor::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    editorWindow = GetElement<IngameEditorWindow>("*/EditorWindow");
    Difficulty = GetElement<Engine::Text>("*/Difficulty");
    SongName = GetElement<Engine::Text>("*/SongName");
    Step = GetElement<Engine::Text>("*/Step");
    Mode = GetElement<Engine::Text>("*/Mode");
    Loading = GetElement<Engine::Text>("*/Loading");
    ListOptions = GetElement<UIList>("*/List - Options");
    // Gives null for a path that finds nothing, instead of reading the owner of a missing
    // transform.
    const auto objectAt = [this](std::string_view path) -> Ref<Engine::SceneObject> {
        const Ref<Engine::Transform> found = FindTransform(path);
        return found ? Ref<Engine::SceneObject>(found->Owner()) : nullptr;
    };
    IndicatorListCreate = objectAt("*/IndicatorListCreate");
    IndicatorListSelect = objectAt("*/IndicatorListSelect");
}

void ViewEditor::ShowLoading(bool on) {
    Loading->Owner().SetActive(on);
    editorWindow->Owner().SetActive(!on);
}

void ViewEditor::OpenOptionsMenu() {
    using Item = std::shared_ptr<UIItemData>;
    ListOptions->Populate<Item>(
        ListOptions->Owner().GetComponent<UIListContent>()->Content,
        [](const Item& item, Engine::Button& row) { View::PopulateButton(*item, row); },
        UIItemData::OnSubmitRelay);
    View::In(*ListOptions, true, 0);
    // The rows exist only after `Populate`, so the selection comes last; an empty list has no
    // front button to select.
    if (!ListOptions->Buttons().empty())
        RemapInputHelper::SetCurrentSelectedSceneObject(ListOptions->Buttons().front()->Owner());
}

void ViewEditor::CloseOptionsMenu() {
    ListOptions->Owner().SetActive(false);
    // Clears the selection so that it does not stay on a button of the hidden list.
    RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
}

// The parameter's type is qualified because the member `Difficulty` hides the enum's name inside
// this class.
void ViewEditor::SetDifficulty(Vornhalt::Difficulty difficulty) {
    Difficulty->SetString(Globalizer::ToUpper(DifficultyHelper::GetLocalizedName(difficulty)));
}

void ViewEditor::SetName(std::string_view name) {
    SongName->SetString(name.empty() ? "???" : name);
}

void ViewEditor::SetStep(std::string_view text) {
    Step->SetString(text);
}

// Changes the labels only; the timeline's own mode is set through the window. Editing reads ">
// EDITING <", and in the menu mode both indicator lists are hidden.
void ViewEditor::SetEditMode(IngameEditorWindow::EditMode mode) {
    Mode->SetString(Engine::ToUpper(Engine::Format("> {0} <", Engine::EnumName(mode))));
    IndicatorListSelect->SetActive(mode == IngameEditorWindow::EditMode::Editing);
    IndicatorListCreate->SetActive(mode == IngameEditorWindow::EditMode::Creating);
}

void ViewEditor::TransitionOutDirectly() {
    editorWindow->TransitionOutDirectly();
    View::OutInstantly(*ListOptions, true);
    View::TransitionOutDirectly();
}

} // namespace Vornhalt::Modules::MenuModules
