#pragma once

#include "flow/states/StateMenuModuleBase.h"

namespace Vornhalt {
class FMVDefinition;
}

namespace Vornhalt::Tovrask {

/// Plays one cutscene video in the current language, with subtitles when the player wants them, and then goes
/// on to the state that its maker gives.
class StateCutscene final : public StateMenuModuleBase {
public:
    using NextState = Callback<std::shared_ptr<ApplicationState>()>;
    /// The `worldId` of the intro.
    static constexpr int introWorld = -1;

    /// A negative `worldId` plays the intro; otherwise `cutsceneId` picks the story video, the nearest when
    /// it is out of range. `onLoaded` runs once, when the video's scene is ready.
    StateCutscene(std::shared_ptr<GameSession> gameSession, int worldId, int cutsceneId, NextState nextState,
                  Action onLoaded);

    Routine PreloadRoutine() override;
    void Begin() override;
    void End() override;

    /// Where the cutscene's end leads.
    void GotoNextState();

private:
    int worldId;
    int cutsceneId;
    NextState nextState;
    Ref<FMVDefinition> fmvDefinition;
    Action onLoadedCallback;
};

} // namespace Vornhalt::Tovrask
