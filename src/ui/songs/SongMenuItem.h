#pragma once

#include "flow/session/LevelDefinition.h"
#include "ui/widgets/list/UIScrollableElement.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Vornhalt {

class ButtonWithEvents;
class UIElement;
struct BadgeComposition;
struct LevelScores;

/// A row of the song list: one song at one difficulty, with the player's best result. It can be filled once
/// it has been active.
class SongMenuItem final : public PVBehaviour, public IScrollViewItem {
public:
    static constexpr float PARTICLE_SHOW_ALPHA = 0.15f;

    void Describe(Engine::Fields& fields) override;

    /// The badges of the first call serve all rows from then on. An index that is no rating shows F.
    void SetSongPercent(const LevelScores& levelScore, Difficulty shownDifficulty,
                        const BadgeComposition& badgeComposition, int badgeIndex);
    /// Shows or hides the percent and the badge, as their flags say.
    void UpdateDisplay();
    void OnSelected(bool isSelected);
    /// A locked row gives the reason in place of its title while it is selected.
    void SetLockedState(bool canPlayLevel, Tovrask::LevelDefinition::LockReason lockReason);
    void SetTextOnDeselect(const std::string& title);
    void ShowNewIcon(bool show);
    /// Without a sprite the old one stays.
    void SetCoverImage(Ref<Engine::Sprite> cover);
    /// Shows the play button, or in reverse hides it.
    void PlayAnimation(bool reverse);

    void SetIsInScrollView(bool isInView) override { isInScrollView = isInView; }
    /// Whether the nearest group above it is visible enough for effects to be shown.
    bool NodeAlphaAboveLimit();

    bool isInScrollView = false;
    bool DisplayPercent = false;
    bool DisplayBadge = false;
    Difficulty difficulty = Difficulty::Easy;
    Ref<ButtonWithEvents> Button;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnDisable() override { ReturnBadge(); }
    void TakeBadge(int badgeIndex);
    void ReturnBadge();

    Ref<Engine::Animator> animator;

    Ref<UIElement> activeBadge;
    Ref<UIElement> songRatingHolder;
    Ref<Engine::Text> songPercentText;
    Ref<Engine::Text> songNotePercentText;
    Ref<Engine::Text> songScoreText;
    /// The title.
    Ref<Engine::Text> text;
    Ref<Engine::Text> difficultyText;
    Ref<Engine::Image> newIcon;
    Ref<Engine::Image> coverImage;
    Ref<Engine::CanvasGroup> parentCanvasGroup;

    std::string textOnSelect;
    std::string textOnDeselect;
    bool changeTextOnSelect = false;
};

/// A row with the level that it stands for.
struct SongMenuItemData {
    Ref<SongMenuItem> songMenuItem;
    Ref<Tovrask::LevelDefinition> levelDefinition;
};

/// Marks a row.
class SongMenuItemSpectogram final : public PVBehaviour {};

} // namespace Vornhalt
