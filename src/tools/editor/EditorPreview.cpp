/*
 * Fills an editor window from a level at the start, then renders all of it every frame. OnStart
 * loads the window first and sets the view's labels afterwards, partly from what the window then
 * holds. The view, its window and the level must be set before that.
 */
#include "tools/editor/EditorPreview.h"

#include "audio/song/MusicDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "tools/editor/IngameEditorWindow.h"
#include "tools/editor/ViewEditor.h"

namespace Vornhalt {

ENGINE_REGISTER(EditorPreview);

void EditorPreview::Describe(Engine::Fields& fields) {
    fields("view", view);
    fields("level", level);
    fields("difficulty", difficulty);
    fields("viewSeconds", viewSeconds);
}

void EditorPreview::OnStart() {
    IngameEditorWindow& window = *view->editorWindow;
    const Ref<Engine::AudioClip> clip = level->MusicDefinition->Song()->Clips.at(0).AudioClip;
    const std::span<const Strum> notes = level->ModesForMobile()->GetStrumPattern().Notes(difficulty);
    window.level = level;
    window.songLength = clip->Length();
    // Copied, so the window keeps a list of its own apart from the level's chart.
    window.strums.assign(notes.begin(), notes.end());
    // The timeline opens on the first viewSeconds of the song, 0 to 12 by default.
    window.SetRangeA(0);
    window.SetRangeB(viewSeconds);
    window.SetClip(clip);
    window.SetEditMode(IngameEditorWindow::EditMode::Editing);
    window.PlayOrPauseAudio();

    view->SetName(level->MusicDefinition->GetSongName());
    view->SetDifficulty(difficulty);
    view->SetStep(IngameEditorWindow::stepsString.at(static_cast<std::size_t>(window.stepIndex)));
    view->SetEditMode(window.editMode);
    view->ShowLoading(false);
}

void EditorPreview::OnUpdate() {
    // The view moves on with the play head.
    view->editorWindow->Render(IngameEditorWindow::DirtFlags::Everything);
}

} // namespace Vornhalt
