/*
 * Fills one player's panel in the results of several and plays its timeline from the beginning.
 * OnValidation finds the elements by their paths, and Populate writes the texts, the badges and
 * the four figures into them. The figures go into data values that the timeline reads, so they are
 * set before it plays.
 */
#include "ui/results/UIMultiplayerResult.h"

#include "audio/cutscene/LinkedValues.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/PlayerSetting.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/profile/LevelScores.h"
#include "services/profile/VisualPercent.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/UIDifficultySymbol.h"

namespace Vornhalt {
namespace {

// Place 2 gives "2ND" in English and "2" in any other language. The range check also keeps
// `position - 1` inside the array.
std::string PlaceText(int position) {
    static constexpr std::array inEnglish{"1ST", "2ND", "3RD", "4TH"};
    if (position < 1 || position > std::ssize(inEnglish))
        return "NaN";
    return Globalizer::SelectedLanguage() == Globalizer::Language::English ? inEnglish[position - 1]
                                                                           : std::to_string(position);
}

} // namespace

ENGINE_REGISTER(UIMultiplayerResult);

void UIMultiplayerResult::Populate(const PlayerSetting& playerSetting, int position,
                                   const LevelScores& levelScore, const LevelScores& best) {
    // First, for a panel that has not been created yet.
    Owner().SetActive(true);

    const Difficulty difficulty = playerSetting.playerGameSession->Difficulty;
    playerPosition->SetString(PlaceText(position));
    playerName->SetString(playerSetting.MultiplayerName());
    difficultyLabel->SetString(Globalizer::ToUpper(DifficultyHelper::GetLocalizedName(difficulty)));
    difficultySymbol->SetDifficulty(difficulty);
    // Children count from 0 and places from 1, so place 3 shows the child at index 2 and hides the
    // others.
    for (int child = 0; child < multiplayerBadgeParent->ChildCount(); ++child)
        multiplayerBadgeParent->Child(child).Owner().SetActive(position == child + 1);

    // Players who tie for the best of a figure both get its mark.
    score.Set(levelScore.score, levelScore.score == best.score);
    perfects.Set(levelScore.perfect, levelScore.perfect == best.perfect);
    streak.Set(levelScore.streak, levelScore.streak == best.streak);
    // The raw percent is compared, not the converted one that is shown. Set hides the badge's
    // holder for a player who is not the best, so showing it again has to come afterwards.
    percentage.Set(ToVisualPercent(levelScore.percent), levelScore.percent >= best.percent);
    // It holds the badge of the place, which everybody has.
    percentage.badge->Owner().SetActive(true);

    // Rewinds first, so that a panel filled again does not go on from where it stood.
    cutscene->SetRunningTime(0);
    cutscene->Play();
}

// The mark is also written as 1 or 0, since the timeline's data values are floats.
void UIMultiplayerResult::Figure::Set(float newValue, bool isBest) const {
    value->value = newValue;
    getBadge->value = isBest ? 1 : 0;
    badge->Owner().SetActive(isBest);
}

void UIMultiplayerResult::OnValidation(const OperationResultHandler&) {
    playerPosition = GetElement<Engine::Text>("*/PositionText");
    playerName = GetElement<Engine::Text>("*/PlayerText");
    cutscene = GetElement<Engine::Timeline>("*/Cutscene");
    score = FindFigure("Score");
    perfects = FindFigure("Perfects");
    streak = FindFigure("Streak");
    percentage = FindFigure("Percentage");
    difficultySymbol = GetElement<UIDifficultySymbol>("*/DifficultyIcon");
    multiplayerBadgeParent = FindTransform("*/PercentageGroup/BadgeHolder/MultiplayerBadge");
    difficultyLabel = GetElement<Engine::Text>("*/DifficultyText");
}

UIMultiplayerResult::Figure UIMultiplayerResult::FindFigure(std::string_view name) {
    return {.value = GetElement<DataFloat>("*/{0}", name),
            .getBadge = GetElement<DataFloat>("*/{0}GetBadge", name),
            .badge = FindTransform(Engine::Format("*/{0}Group/BadgeHolder", name))};
}

} // namespace Vornhalt
