/*
 * Fills one row of the song list with a song's texts, cover, lock reason and badge. SetSongPercent
 * stores what should be visible in two flags, which UpdateDisplay applies again on selection and
 * on a change of the lock. Badges are borrowed from one pool for all rows: a row holds at most
 * one, in activeBadge, and gives it back before it takes another.
 */
#include "ui/songs/SongMenuItem.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "framework/pools/SceneObjectPool.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/LevelScores.h"
#include "services/profile/VisualPercent.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {
namespace {

using Engine::Text;
using Tovrask::LevelDefinition;

constexpr int warmBadgesPerRating = 5;
constexpr float playButtonStartsAt = 0.25f;

/// Shared by all rows. A badge that was given back stays under its row, and may die with it.
struct BadgePool : SceneObjectPool<UIElement> {};

} // namespace

ENGINE_REGISTER(SongMenuItem);
ENGINE_REGISTER(SongMenuItemSpectogram);

void SongMenuItem::Describe(Engine::Fields& fields) {
    fields("animator", animator);
}

void SongMenuItem::SetSongPercent(const LevelScores& levelScore, Difficulty shownDifficulty,
                                  const BadgeComposition& badgeComposition, int badgeIndex) {
    // Made whole with the first row, so that no later row waits for badges to be built.
    BadgePool& badgePool = Engine::Global<BadgePool>();
    // Done once: later calls find the variants set, and their badgeComposition isn't read.
    if (badgePool.variants.empty()) {
        badgePool.variants = badgeComposition.GetVariantsForPool();
        badgePool.Setup(nullptr);
        badgePool.WarmupAll(warmBadgesPerRating);
    }

    difficulty = shownDifficulty;
    DisplayPercent = true;
    DisplayBadge = levelScore.percent > 0;

    difficultyText->SetString(Globalizer::ToUpper(DifficultyHelper::GetLocalizedName(difficulty)));
    songPercentText->SetString(ToVisualPercentString(levelScore.percent));
    songScoreText->SetString(
        Engine::Format("{0}: {1}", ApplicationSession::Current().GetString("game.score"), levelScore.score));
    songPercentText->Owner().SetActive(DisplayBadge);
    songScoreText->Owner().SetActive(DisplayBadge);

    // Comes before taking, as TakeBadge overwrites activeBadge and a badge still held there would
    // be lost to the pool. A song with a share of 0 ends up with none.
    ReturnBadge();
    if (DisplayBadge)
        TakeBadge(badgeIndex);
}

void SongMenuItem::UpdateDisplay() {
    songPercentText->Owner().SetActive(DisplayPercent);
    songRatingHolder->Owner().SetActive(DisplayBadge);
}

void SongMenuItem::OnSelected(bool isSelected) {
    UpdateDisplay();
    // With the switch off, the row keeps its text whatever the selection.
    if (changeTextOnSelect)
        text->SetString(isSelected ? textOnSelect : textOnDeselect);
    isSelected ? Button->OnSelect() : Button->OnDeselect();
}

void SongMenuItem::SetLockedState(bool canPlayLevel, LevelDefinition::LockReason lockReason) {
    if (canPlayLevel) {
        changeTextOnSelect = false;
    } else {
        const std::string reason =
            ApplicationSession::Current().GetString(LevelDefinition::GetStringId(lockReason));
        // Switching is turned on by a reason that differs from the stored one; an equal reason
        // leaves the flag as it was.
        changeTextOnSelect |= std::exchange(textOnSelect, reason) != reason;
    }
    UpdateDisplay();
}

void SongMenuItem::SetTextOnDeselect(const std::string& title) {
    // A new title turns the switching on, so for a playable row SetLockedState has to come
    // afterwards to turn it off again.
    changeTextOnSelect |= std::exchange(textOnDeselect, title) != title;
}

void SongMenuItem::ShowNewIcon(bool show) {
    newIcon->SetEnabled(show);
}

void SongMenuItem::SetCoverImage(Ref<Engine::Sprite> cover) {
    // Without a cover the image shown so far stays.
    if (cover)
        coverImage->sprite = cover;
}

void SongMenuItem::PlayAnimation(bool reverse) {
    if (animator)
        animator->Play(reverse ? "HidePlayButton" : "ShowPlayButton", playButtonStartsAt);
}

bool SongMenuItem::NodeAlphaAboveLimit() {
    // Searched from the parent upwards, so a group on the row itself doesn't count. Once found it
    // is kept; as long as there is none the answer is false and the next call searches again.
    if (const Ref<Engine::Transform> parent = Transform().Parent(); parent && !parentCanvasGroup)
        parentCanvasGroup = parent->Owner().GetComponentInParent<Engine::CanvasGroup>();
    return parentCanvasGroup && parentCanvasGroup->alpha > PARTICLE_SHOW_ALPHA;
}

void SongMenuItem::OnValidation(const OperationResultHandler&) {
    Button = GetElement<ButtonWithEvents>();
    text = Owner().GetComponentInChildren<Text>(Engine::Inactive::Include);
    songRatingHolder = GetElement<UIElement>("*/SongRatingHolder");
    songPercentText = GetElement<Text>("*/SongPercent");
    songNotePercentText = GetElement<Text>("*/PrecisionPercent");
    songScoreText = GetElement<Text>("*/Score");
    difficultyText = GetElement<Text>("*/Difficulty");
    coverImage = GetElement<Engine::Image>("*/SongImage");
    newIcon = GetElement<Engine::Image>("*/NewIcon");
    // Hidden until ShowNewIcon asks for it; a row may have no icon.
    if (newIcon)
        ShowNewIcon(false);
}

void SongMenuItem::TakeBadge(int badgeIndex) {
    BadgePool& badgePool = Engine::Global<BadgePool>();
    // With 6 variants, -1 and 6 both fall back to variant 0, so an index out of range still gets a
    // badge.
    const bool isRating = badgeIndex >= 0 && badgeIndex < std::ssize(badgePool.variants);
    activeBadge = badgePool.GetOrCreateItem(isRating ? badgeIndex : 0);
    activeBadge->Transform().SetParent(songRatingHolder->Transform(), Engine::Keep::LocalPose);
}

void SongMenuItem::ReturnBadge() {
    // The exchange empties activeBadge before the badge is handed back, so a second call can't
    // return the same one twice.
    if (const Ref<UIElement> badge = std::exchange(activeBadge, nullptr))
        Engine::Global<BadgePool>().ReturnToPool(badge);
}

} // namespace Vornhalt
