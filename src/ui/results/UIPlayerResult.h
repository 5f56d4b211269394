#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Vornhalt {

class HUDCounter;
class MusicDefinition;
class PlayerSetting;

/// A panel that counts up one player's percent and score, and then gives the rating.
class UIPlayerResult : public PVBehaviour {
public:
    /// From "F-" to "A+", which only a complete song earns.
    static std::string_view GetRating(float percent);
    /// The share of the song's notes that were hit; 0 when it has none.
    static float GetPercentage(const PlayerSetting& player);

    void Describe(Engine::Fields& fields) override;

    virtual void Populate(const PlayerSetting& playerSetting, int dailyBest,
                          const MusicDefinition& musicDefinition);
    /// Moves the bar's fill and the counter's value from 0 to `percent`, once the counter is shown.
    Routine AnimatePercent(float percent, float duration);

protected:
    void OnValidation(const OperationResultHandler& handler) override;

    /// Optional.
    Ref<Engine::Animator> Effects;
    Ref<HUDCounter> PercentageNumber;

private:
    void OnStart() override { ScaleBar(0); }
    void OnUpdate() override;
    void ScaleBar(float share);

    Ref<HUDCounter> ScoreNumber;
    Ref<Engine::Text> ScoreText;
    Ref<Engine::Text> DifficultyText;
    Ref<Engine::Text> Rating;
    Ref<Engine::Image> PercentBar;
};

/// The same with the song, the longest streak and the best score of the day.
class UISingleplayerResult final : public UIPlayerResult {
public:
    void Describe(Engine::Fields& fields) override;

    /// A score above `dailyBest` takes its place when the count has ended.
    void Populate(const PlayerSetting& playerSetting, int dailyBest,
                  const MusicDefinition& musicDefinition) override;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void ShowNewDailyBest(int score);

    std::string TriggerOnBeatDailyBest = "Daily";

    Ref<Engine::Text> PersonalBestNumber;
    Ref<Engine::Text> LongestStreakNumber;
    Ref<Engine::Text> textSong;
    Ref<Engine::Text> textArtist;
};

} // namespace Vornhalt
