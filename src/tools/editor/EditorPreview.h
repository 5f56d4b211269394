#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/Difficulty.h"

namespace Vornhalt {

namespace Tovrask {
class LevelDefinition;
}
namespace Modules::MenuModules {
class ViewEditor;
}

/// Shows a level's chart in the editor's view and plays its song, the timeline following the play head. It
/// edits nothing: it is how a developer looks at a chart beside its waveform.
class EditorPreview final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Modules::MenuModules::ViewEditor> view;
    Ref<Tovrask::LevelDefinition> level;
    Difficulty difficulty = Difficulty::Hard;
    /// Seconds of the song in view.
    float viewSeconds = 12;

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Vornhalt
