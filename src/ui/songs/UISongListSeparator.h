#pragma once

#include "framework/validation/PVBehaviour.h"

#include <span>

namespace Engine {
class Text;
}

namespace Vornhalt {

/// A heading in the song list, with an icon for each step of progress up to the last reward.
class UISongListSeparator final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void SetLabel(std::string_view text);
    /// Shows no icons and, while the previous world is locked, the note that it must be cleared.
    void SetProgress(bool prevWorldIsLocked);
    /// `rewards` are totals of progress, rising. There are no icons once the last is reached.
    void SetProgress(int userProgress, std::span<const int> rewards);

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<Engine::SceneObject> ProgressLevelIconTemplate;
    Ref<Engine::SceneObject> ProgressCutsceneIconTemplate;
    Ref<Engine::SceneObject> ProgressDoneIconTemplate;

    Ref<Engine::Text> label;
    Ref<Engine::Transform> progressGrid;
    Ref<Engine::Text> clearedProgress;
    Ref<Engine::Transform> clearUnlock;
};

} // namespace Vornhalt
