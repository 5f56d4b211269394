#pragma once

#include "ui/results/ResultsPage.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

class BadgeDefinitions;
class PlayerScore;
class PlayerSetting;
class UIElement;
struct LevelScores;

/// The cards that set a play's figures beside the player's best.
class ViewGameResultStats final : public ResultsPage {
public:
    /// Cuts off the fraction.
    static int ToIntegerPercent(float share);

    /// `oldScore` is the best before this play; without one nothing is shown of it.
    void Populate(const PlayerSetting& playerSetting, const LevelScores& score, const LevelScores* oldScore,
                  const BadgeDefinitions& badges);
    void PopulateBadges(int ratingIndex, std::optional<int> oldRating, const BadgeDefinitions& badges);

    Ref<UIElement> badgeHolder;
    Ref<UIElement> personalBestBadgeHolder;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void ShowJudgements(const PlayerScore& playerScore);
    void ShowPersonalBest(const LevelScores* best);

    Ref<Engine::Text> ScoreText;
    Ref<Engine::Text> PersonalBestScoreText;
    Ref<Engine::Text> PercentText;
    Ref<Engine::Text> PersonalBestPercentText;
    Ref<Engine::Text> RatingText;
    Ref<Engine::Text> StreakText;
    Ref<Engine::Text> PersonalBestStreakText;
    Ref<Engine::Text> PerfectBestText;
    Ref<Engine::Text> PerfectText;
    Ref<Engine::Text> GreatText;
    Ref<Engine::Text> GoodText;
    /// Every other note, the missed ones too.
    Ref<Engine::Text> OkText;
};

} // namespace Vornhalt
