#pragma once

#include "framework/modules/ApplicationModule.h"

namespace Vornhalt {
class CutsceneRoot;
class UISkipIndicator;
} // namespace Vornhalt

namespace Vornhalt::Modules::CutsceneModules {

/// What the cutscenes share: the skip meter and the lists of videos. Loading it loads no scene; each cutscene
/// state loads the scene that it plays.
class CutsceneModule final : public ApplicationModule {
public:
    void Describe(Engine::Fields& fields) override;
    bool AutoloadScenes() const override { return false; }

    void SetLoadedCutscene(Ref<CutsceneRoot> cutscene) { loadedCutscene = cutscene; }
    Ref<CutsceneRoot> LoadedCutscene() const { return loadedCutscene; }

    /// Placed under a cutscene when it first starts.
    Ref<UISkipIndicator> SkipTemplate;

private:
    Ref<CutsceneRoot> loadedCutscene;
};

} // namespace Vornhalt::Modules::CutsceneModules
