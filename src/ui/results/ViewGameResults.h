#pragma once

#include "ui/views/View.h"

namespace Engine {
class Text;
class Timeline;
} // namespace Engine

namespace Vornhalt {

class ButtonWithEvents;
class DataFloat;
class UIElement;
struct LevelScores;

/// The score of the song just played. It counts nothing itself: it sets the values that its timeline reads.
/// The scene has one for each orientation.
class ViewGameResults final : public LingeringView {
public:
    using OnClicked = Callback<void(const std::string&)>;

    /// Before each new result.
    void FirstShow();
    /// Shows the view and starts its timeline, or when that has been started already, skips to its end. The
    /// buttons hand on "Continue" and "Replay".
    void Populate(const LevelScores& levelScore, const LevelScores& oldScore, OnClicked onClickedWithMouse);
    /// False for good once both its animation in and its timeline are over.
    bool GetIsInFirstTransitionIn();
    /// Skips both.
    void FinalizeFirstTransitionIn(bool left);

    using LingeringView::TransitionOut;
    void TransitionOut(bool left) override;
    void TransitionOutDirectly() override;

    Ref<UIElement> BadgeHolder;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void SetValues(const LevelScores& levelScore, int previousBest);
    void StartCutscene();

    Ref<Engine::Timeline> cutscene;
    Ref<DataFloat> endPercent;
    /// The mark from which a song is completed.
    Ref<DataFloat> targetPercent;
    Ref<DataFloat> glowPercent;
    Ref<DataFloat> score;
    Ref<DataFloat> previousBestScore;
    Ref<DataFloat> glowScore;
    /// 1 for a new best, otherwise 0.
    Ref<DataFloat> highScore;

    Ref<Engine::Text> CompletionFeedback;
    Ref<Engine::Text> CompletionFeedbackGlow;
    Ref<Engine::Text> FailedFeedback;
    Ref<Engine::Text> FailedFeedbackGlow;
    Ref<Engine::Text> NotePerfectionText;
    Ref<Engine::Text> BestStreakText;
    Ref<Engine::Text> ScoreTextBest;
    Ref<ButtonWithEvents> buttonsPlayAgain;
    Ref<ButtonWithEvents> buttonContinue;

    bool completed = false;
    bool hasPlayedCutscene = false;
    bool hasFinalizedFirstTransitionIn = false;
};

} // namespace Vornhalt
