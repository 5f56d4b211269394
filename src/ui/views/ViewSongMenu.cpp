/*
 * Gathers the widgets of the song selection for the states that use them, and brings the view in
 * and out. `OnValidation` looks the widgets up by fixed paths and keeps the view's transition, on
 * which the `Transition...` methods then depend. Where there is none, the plain ways in and out
 * switch the object instead.
 */
#include "ui/views/ViewSongMenu.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/multiplayer/UIPlayerJoinMenu.h"
#include "ui/songs/UISongList.h"
#include "ui/widgets/UIDifficultySymbol.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/list/UIScrollableElement.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewSongMenu);

// Only the flash settings and the hints come from the fields. The widgets are found by path in
// `OnValidation`.
void ViewSongMenu::Describe(Engine::Fields& fields) {
    fields("flashCurve", flashCurve);
    fields("flashInterval", flashInterval);
    fields("flashDuration", flashDuration);
    fields("flashColor", flashColor);
    fields("inputIndicatorContent", inputIndicatorContent);
}

// With a transition the object itself is not touched, so whoever calls this must have it switched
// on already. `left` only picks the transition's direction.
void ViewSongMenu::TransitionIn(bool left) {
    if (transition)
        transition->In(left);
    else
        SetActive(true);
}

void ViewSongMenu::TransitionOut(bool left) {
    if (transition)
        transition->Out(left);
    else
        SetActive(false);
}

// The transition is put in its out state first, and then the object goes off without waiting for
// an animation.
void ViewSongMenu::TransitionOutDirectly() {
    TransitionOutDirectlyDontDisable();
    SetActive(false);
}

// For a caller that needs the object to stay on. Without a transition this does nothing at all,
// unlike `TransitionOut`, which would then switch the object off.
void ViewSongMenu::TransitionOutDirectlyDontDisable() {
    if (transition)
        transition->OutInstantly(false);
}

void ViewSongMenu::DisableAllParticles() {
    // Rows are found by their interface, so whatever implements `IScrollViewItem` below the view
    // is told, not just the rows of `songList`.
    for (const Ref<IScrollViewItem>& row : Owner().GetComponentsInChildren<IScrollViewItem>())
        row->SetIsInScrollView(false);
}

void ViewSongMenu::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    songList = GetElement<UISongList>("*/Scrollable SongList Content");
    highscoreList = GetElement<UIList>("*/Scrollable HighscoreList Content");
    highscoreNotConnected = GetElement<Engine::Text>("*/HighscoreNotConnected");
    difficultySettingLabel = GetElement<Engine::Text>("*/DifficultySetting Label");
    singleplayerDifficultyGroup = GetElement<UIElement>("*/Difficulty Group");
    // The same path as the line before: the group's object is reached once as an element and once
    // as an animator. Changing the path means changing both.
    singleplayerDifficultyGroupAnimator = GetElement<Engine::Animator>("*/Difficulty Group");
    multiplayerHeaderLabel = GetElement<Engine::Text>("*/MultiplayerPanel/IconFrame/Header");
    inputIndicators = GetElement<UIIndicatorList>("*/InputIndicators");
    playerJoinMenu = GetElement<UIPlayerJoinMenu>("*/Ships Content Holder");
    multiplayerPanel = GetElement<UIElement>("*/MultiplayerPanel");
    highscorePanel = GetElement<UIElement>("*/HighscorePanel");
    highscorePanelTransition = GetElement<UITransition>("*/HighscorePanelNode");
    difficultySymbol = GetElement<UIDifficultySymbol>("*/DifficultyIcon");
    playlistTitle = GetElement<Engine::Text>("*/Playlist");
    transition = Transition();

    if (singleplayerDifficultyGroupAnimator)
        singleplayerDifficultyGroupAnimator->SetEnabled(true);
}

} // namespace Vornhalt
