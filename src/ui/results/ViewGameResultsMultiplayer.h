#pragma once

#include "ui/views/View.h"

#include <glm/vec2.hpp>

namespace Engine {
class CanvasGroup;
class GridLayout;
} // namespace Engine

namespace Vornhalt {

class MusicDefinition;
class PlayerSetting;
class UIIndicatorList;
class UIMultiplayerResult;

/// The results of a song played by several: a panel for each player with their place, and a glowing frame
/// behind each of those with the highest share of notes hit.
class ViewGameResultsMultiplayer final : public LingeringView {
public:
    /// Where a leader's frame goes, in units of a layout 1920 wide or 1080 high, whichever the screen keeps.
    struct FramePlacement {
        glm::vec2 anchoredPosition;
        glm::vec2 size;
    };

    /// For the player of that index among `playerCount`, on a screen of that many pixels.
    static FramePlacement PlaceLeaderFrame(int playerIndex, int playerCount, glm::vec2 screen);
    /// 1 and up, shared on a tie: 1 + how many did better.
    static int PlaceOf(float percent, std::span<const float> percentsHighestFirst);

    /// Fills the view anew and shows it.
    void Show(const std::vector<std::shared_ptr<PlayerSetting>>& players, const MusicDefinition& song);
    void Populate(const std::vector<std::shared_ptr<PlayerSetting>>& players, const MusicDefinition& song);
    void ClearList();

    /// Whether its animation in, or the panels' counting, is still running.
    bool GetIsInFirstTransitionIn() const;
    /// The first time after a fill it skips the panels' counting; each time it shows the view at once.
    void FinalizeFirstTransitionIn(bool left);

    using LingeringView::TransitionIn;
    using LingeringView::TransitionOut;
    void TransitionOut(bool left) override;
    /// Also takes away the frames that were copied for further leaders.
    void TransitionOutDirectly() override;

    Ref<UIIndicatorList> inputIndicators;

private:
    void Describe(Engine::Fields& fields) override;
    void OnValidation(const OperationResultHandler& handler) override;
    void PlaceLeaderFrames(const std::vector<int>& leaders, int playerCount);
    void FadeInLater(Ref<Engine::CanvasGroup> frame);

    Ref<UIMultiplayerResult> multiplayerResultContainer;
    Ref<Engine::GridLayout> resultGroup;
    /// Divides the screen when more than two play.
    Ref<Engine::SceneObject> separator;
    /// The first leader's; copies serve the others.
    Ref<Engine::CanvasGroup> leaderFrame;
    std::vector<Ref<Engine::SceneObject>> objectsToDestroyOnLeave;
    bool firstFinalize = false;
};

} // namespace Vornhalt
