/*
 * Counts up a player's percent and score, and shows the letter rating when the percent has been
 * counted. Populate sets the texts and starts both counters, and the percentage counter's
 * OnComplete writes the rating. OnUpdate meanwhile scales the bar by the value that the counter
 * displays. The single-player panel runs the base's Populate first and then wraps its callback, to
 * replace the daily best as well.
 */
#include "ui/results/UIPlayerResult.h"

#include "audio/song/MusicDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/PlayerSetting.h"
#include "gameplay/hud/widgets/HUDCounter.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt {
namespace {

using Engine::Text;

// For a percent below the last limit of the table, 0.2.
constexpr std::string_view lowestRating = "F-";

/// Each from its limit on, best first.
constexpr std::pair<std::string_view, float> ratings[] = {
    {"A+", 1},    {"A", 0.98f}, {"A-", 0.97f}, {"B+", 0.96f}, {"B", 0.94f}, {"B-", 0.92f},
    {"C+", 0.9f}, {"C", 0.85f}, {"C-", 0.8f},  {"D+", 0.75f}, {"D", 0.7f},  {"D-", 0.65f},
    {"E+", 0.6f}, {"E", 0.5f},  {"E-", 0.4f},  {"F+", 0.3f},  {"F", 0.2f}};

} // namespace

ENGINE_REGISTER(UIPlayerResult);
ENGINE_REGISTER(UISingleplayerResult);

std::string_view UIPlayerResult::GetRating(float percent) {
    for (const auto& [rating, limit] : ratings)
        if (percent >= limit)
            return rating;
    return lowestRating;
}

// 45 good events of 60 give 0.75, which GetRating turns into "D+". The check for 0 prevents a
// division by zero.
float UIPlayerResult::GetPercentage(const PlayerSetting& player) {
    const PlayerScore& score = player.playerGameSession->PlayerScore;
    return score.TotalMaxEvents > 0 ? static_cast<float>(score.TotalGoodEvents) / score.TotalMaxEvents : 0;
}

void UIPlayerResult::Describe(Engine::Fields& fields) {
    fields("Effects", Effects);
}

void UIPlayerResult::Populate(const PlayerSetting& playerSetting, int, const MusicDefinition&) {
    const PlayerGameSession& session = *playerSetting.playerGameSession;
    const float percent = GetPercentage(playerSetting);
    // Clears the rating of an earlier fill, as the new one comes only when the count ends.
    Rating->SetString("");
    DifficultyText->SetString(Globalizer::ToUpper(DifficultyHelper::GetLocalizedName(session.Difficulty)));

    PercentBar->SetFillAmount(0);
    PercentageNumber->SetValue(0);
    // The counter runs from 0 to 100, while GetRating takes the share from 0 to 1. A share of
    // 0.853 counts up to 85.3 and is rated as 0.853.
    PercentageNumber->AnimateValue(0, 100 * percent, true, "{0:0.0}%");
    PercentageNumber->OnComplete = {this, [this, percent] { Rating->SetString(GetRating(percent)); }};
    ScoreNumber->AnimateValue(0, session.Score(), true, "{0}");
}

Routine UIPlayerResult::AnimatePercent(float percent, float duration) {
    PercentBar->SetFillAmount(0);
    // Waits one step at least, even when the counter is already in view.
    do
        co_yield nextStep;
    while (!PercentageNumber->Owner().IsActiveInHierarchy());

    // A duration of 0 still gets one pass, which shows the full percent without dividing by zero.
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Engine::Time::Delta();
        const float shown = duration > 0 ? Engine::Lerp(0, percent, elapsed / duration) : percent;
        PercentBar->SetFillAmount(shown);
        PercentageNumber->SetValue(shown);
        co_yield nextStep;
    }
}

void UIPlayerResult::OnValidation(const OperationResultHandler&) {
    PercentageNumber = GetElement<HUDCounter>("*/PercentageNumber");
    ScoreNumber = GetElement<HUDCounter>("*/ScoreNumber");
    ScoreText = GetElement<Text>("*/ScoreText");
    DifficultyText = GetElement<Text>("*/Difficulty");
    Rating = GetElement<Text>("*/Rating");
    PercentBar = GetElement<Engine::Image>("*/PercentBar");
}

// Follows the counter, so the bar needs no animation of its own: a displayed 50 gives a horizontal
// scale of 0.5.
void UIPlayerResult::OnUpdate() {
    ScaleBar(PercentageNumber->CurrentDisplayedValue() / 100);
}

void UIPlayerResult::ScaleBar(float share) {
    PercentBar->Transform().SetLocalScale({share, 1, 1});
}

void UISingleplayerResult::Describe(Engine::Fields& fields) {
    UIPlayerResult::Describe(fields);
    fields("TriggerOnBeatDailyBest", TriggerOnBeatDailyBest);
}

void UISingleplayerResult::Populate(const PlayerSetting& playerSetting, int dailyBest,
                                    const MusicDefinition& musicDefinition) {
    // Must come first, because it sets the OnComplete that is copied below.
    UIPlayerResult::Populate(playerSetting, dailyBest, musicDefinition);
    const PlayerScore& playerScore = playerSetting.playerGameSession->PlayerScore;
    textSong->SetString(musicDefinition.SongName);
    textArtist->SetString(Engine::Format(" | {0}", musicDefinition.ArtistName));
    PersonalBestNumber->SetString(std::to_string(dailyBest));
    LongestStreakNumber->SetString(std::to_string(playerScore.HighestStreak));

    // Keeps a copy of the base's callback, which the assignment below replaces; without it the
    // rating would never appear. The numbers are captured by value, since the callback runs after
    // this method has returned.
    const auto onCounted = [this, showRating = PercentageNumber->OnComplete, dailyBest,
                            score = playerScore.ScorePoints] {
        showRating();
        // A score equal to the daily best is no new best and leaves the number alone.
        if (dailyBest < score)
            ShowNewDailyBest(score);
    };
    PercentageNumber->OnComplete = {this, onCounted};
}

void UISingleplayerResult::OnValidation(const OperationResultHandler& handler) {
    // The base finds the counters and texts that its Populate uses.
    UIPlayerResult::OnValidation(handler);
    PersonalBestNumber = GetElement<Text>("*/PersonalBestNumber");
    LongestStreakNumber = GetElement<Text>("*/LongestStreakNumber");
    textSong = GetElement<Text>("*/SongText");
    textArtist = GetElement<Text>("*/ArtistText");
}

// The number changes even when there is no animator to trigger.
void UISingleplayerResult::ShowNewDailyBest(int score) {
    PersonalBestNumber->SetString(std::to_string(score));
    if (Effects)
        Effects->SetTrigger(TriggerOnBeatDailyBest);
}

} // namespace Vornhalt
