/*
 * Fills the cards with one play's figures and, where there is a best from before, sets that beside
 * them. Populate writes the new figures itself, then hands the judgement counts, the earlier best
 * and the badges to a helper apiece. OnValidation looks up the references they write through and
 * must have run first, since none is checked before use.
 */
#include "ui/results/ViewGameResultStats.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/PlayerSetting.h"
#include "framework/application/ApplicationSession.h"
#include "framework/extensions/TransformExtensions.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/LevelScores.h"
#include "services/profile/VisualPercent.h"
#include "ui/localization/Globalizer.h"
#include "ui/results/UIPlayerResult.h"

namespace Vornhalt {
namespace {

using Engine::Text;

/// Only a complete song reads 100%.
std::string BestPercentText(float percent) {
    // Without the cap a share such as 0.996 would round up to 100%; held to 0.99 it reads 99%.
    // From 1 upwards the share is formatted as it stands.
    return Engine::ToText(percent < 1 ? std::min(percent, 0.99f) : percent, "0%");
}

} // namespace

ENGINE_REGISTER(ViewGameResultStats);

int ViewGameResultStats::ToIntegerPercent(float share) {
    return Engine::ToInt(share * 100);
}

void ViewGameResultStats::Populate(const PlayerSetting& playerSetting, const LevelScores& score,
                                   const LevelScores* oldScore, const BadgeDefinitions& badges) {
    ScoreText->SetString(std::to_string(score.score));
    PercentText->SetString(ToVisualPercentString(score.percent));
    RatingText->SetString(UIPlayerResult::GetRating(score.percent));
    StreakText->SetString(std::to_string(score.streak));
    ShowJudgements(playerSetting.playerGameSession->PlayerScore);
    ShowPersonalBest(oldScore);
    PopulateBadges(score.ratingIndex, oldScore ? std::optional(oldScore->ratingIndex) : std::nullopt, badges);
}

// Can be called again for another result: both holders are emptied first, so badges don't pile up.
// The best's holder is emptied even without an old rating, or the badge of an earlier fill would
// stay beside a play that has no best.
void ViewGameResultStats::PopulateBadges(int ratingIndex, std::optional<int> oldRating,
                                         const BadgeDefinitions& badges) {
    InCommon::TransformExtensions::DestroyAllChildren(badgeHolder->Transform());
    InCommon::TransformExtensions::DestroyAllChildren(personalBestBadgeHolder->Transform());
    Engine::Instantiate(badges.MediumBadges.GetBadgeFromIndex(ratingIndex), badgeHolder->Transform());
    if (oldRating)
        Engine::Instantiate(badges.SmallBadges.GetBadgeFromIndex(*oldRating),
                            personalBestBadgeHolder->Transform());
}

void ViewGameResultStats::OnValidation(const OperationResultHandler& handler) {
    ResultsPage::OnValidation(handler);
    badgeHolder = GetElement<UIElement>("*/BadgeHolder");
    personalBestBadgeHolder = GetElement<UIElement>("*/PersonalBestBadgeHolder");
    ScoreText = GetElement<Text>("*/ResultcardScore/Score");
    PersonalBestScoreText = GetElement<Text>("*/ResultcardScore/PersonalBestScoreText");
    PercentText = GetElement<Text>("*/ResultcardPercentage/Number");
    PersonalBestPercentText = GetElement<Text>("*/ResultcardPercentage/PersonalBestTopicText");
    RatingText = GetElement<Text>("*/ResultcardRating/Number");
    // Not kept, since no text is written there: the earlier rating appears as the small badge.
    GetElement<Text>("*/ResultcardRating/PersonalBestTopicText");
    StreakText = GetElement<Text>("*/ResultcardStreak/Number");
    PersonalBestStreakText = GetElement<Text>("*/ResultcardStreak/PersonalBestTopicText");
    PerfectBestText = GetElement<Text>("*/ResultcardPerfect/TopicText/PersonalBestTopicText");
    PerfectText = GetElement<Text>("*/ResultcardPerfect/Number");
    GreatText = GetElement<Text>("*/ResultcardGreat/Number");
    GoodText = GetElement<Text>("*/ResultcardGood/Number");
    OkText = GetElement<Text>("*/ResultcardOk/Number");
}

void ViewGameResultStats::ShowJudgements(const PlayerScore& playerScore) {
    // At least 1, so that a play without a judged note doesn't divide by zero.
    const int notes = std::max(playerScore.JudgedNotes(), 1);
    const auto show = [notes](Text& text, int count) {
        // Multiplies before the integer division, which would otherwise give 0 for a count below
        // the total. The fraction is dropped, so three counts of 1 in 3 notes show 33% each and
        // add up to 99.
        text.SetString(Engine::Format("{0} ({1}%)", count, 100 * count / notes));
    };
    show(*PerfectText, playerScore.perfectCount);
    show(*GreatText, playerScore.greatCount);
    show(*GoodText, playerScore.goodCount);
    show(*OkText, playerScore.okCount);
}

void ViewGameResultStats::ShowPersonalBest(const LevelScores* best) {
    // Without a best the calls below still need figures to pass; their texts are blanked all the
    // same.
    const LevelScores figures = best ? *best : LevelScores();
    const auto show = [best](Text& text, std::string_view code, const auto& figure) {
        const std::string caption = Globalizer::ToUpper(ApplicationSession::Current().GetString(code));
        // Sets an empty text rather than skipping the call, so that the best of an earlier fill is
        // cleared.
        text.SetString(best ? Engine::Format("{0} {1}", caption, figure) : "");
    };
    show(*PersonalBestScoreText, "result.personalbestscore", figures.score);
    show(*PersonalBestPercentText, "result.personalbestpercentage", BestPercentText(figures.percent));
    show(*PersonalBestStreakText, "result.personalbeststreak", figures.streak);
    show(*PerfectBestText, "result.bestperfect", figures.perfect);
}

} // namespace Vornhalt
