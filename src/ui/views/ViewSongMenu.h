#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/controls/ColorBlock.h"
#include "ui/views/View.h"

#include <vector>

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Vornhalt {

class InputIndicatorItemDefinition;
class UIDifficultySymbol;
class UIElement;
class UIIndicatorList;
class UIPlayerJoinMenu;
class UISongList;

/// The song selection, for one player and for several. The states switch its object on themselves, and its
/// animation out leaves it on.
class ViewSongMenu final : public View {
public:
    void Describe(Engine::Fields& fields) override;

    using View::TransitionIn;
    void TransitionIn(bool left) override;
    void TransitionOut() override { TransitionOut(false); }
    void TransitionOut(bool left) override;
    void TransitionOutDirectly() override;
    void TransitionOutDirectlyDontDisable();
    /// Tells every song's row that it is out of sight.
    void DisableAllParticles();

    // How the row of the chosen song flashes. Times are seconds.
    Engine::Curve flashCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float flashInterval = 0.1f;
    float flashDuration = 2;
    Engine::ColorBlock flashColor;

    Ref<UISongList> songList;
    Ref<UIList> highscoreList;
    /// Says why there are no highscores.
    Ref<Engine::Text> highscoreNotConnected;
    Ref<Engine::Text> difficultySettingLabel;
    Ref<UIElement> singleplayerDifficultyGroup;
    Ref<Engine::Animator> singleplayerDifficultyGroupAnimator;
    Ref<Engine::Text> multiplayerHeaderLabel;
    Ref<UIIndicatorList> inputIndicators;
    /// The four slots in which players join.
    Ref<UIPlayerJoinMenu> playerJoinMenu;
    Ref<UIElement> multiplayerPanel;
    Ref<UIElement> highscorePanel;
    Ref<UITransition> highscorePanelTransition;
    Ref<UIDifficultySymbol> difficultySymbol;
    Ref<Engine::Text> playlistTitle;
    /// The hints that the states show in `inputIndicators`.
    std::vector<Ref<InputIndicatorItemDefinition>> inputIndicatorContent;
    Ref<UITransition> transition;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt
