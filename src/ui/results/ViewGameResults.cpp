/*
 * Shows the result of a play by writing figures into data objects that a timeline reads, then
 * running that timeline. Populate sets the values first and then either starts the timeline or, if
 * it was already started for this result, skips it. Two flags carry the state between calls: one
 * says that the timeline was started, the other that the way in is over; FirstShow resets both.
 * The references come from OnValidation, which has to run before the rest.
 */
#include "ui/results/ViewGameResults.h"

#include "audio/cutscene/LinkedValues.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/LevelScores.h"
#include "services/profile/VisualPercent.h"
#include "services/progression/ProgressionModule.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {
namespace {

using Engine::Text;

// Serves both as the meter's target and as the test for `completed`, so meter and captions can't
// disagree about the mark.
constexpr float completionMark = Modules::ProgressionModules::ProgressionModule::RequiredPercent;

/// Full up to half of what could be reached, and none once that is reached.
float GlowFor(float share) {
    // A share of 0.75 gives 0.5, halfway between no glow at 1 and full glow at 0.5.
    return Engine::InverseLerp(1, 0.5f, share);
}

void SetCaption(Text& caption, std::string_view code, bool applies) {
    caption.SetString(ApplicationSession::Current().GetString(code));
    caption.SetEnabled(applies);
}

void Wire(Ref<ButtonWithEvents> button, std::string action, ViewGameResults::OnClicked onClicked) {
    // Populate wires the buttons again on each call, so without this a click would run the
    // handlers of earlier fills too.
    button->onClick.Clear();
    button->onClick.Add(button.Get(), [button, action = std::move(action), onClicked] {
        onClicked(action);
        // Asked after the callback, so a selection that the callback moved elsewhere is left
        // alone.
        if (RemapInputHelper::GetCurrentSelectedObject() == Ref(button->Owner()))
            RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
    });
}

} // namespace

ENGINE_REGISTER(ViewGameResults);

void ViewGameResults::FirstShow() {
    hasPlayedCutscene = false;
    hasFinalizedFirstTransitionIn = false;
}

void ViewGameResults::Populate(const LevelScores& levelScore, const LevelScores& oldScore,
                               OnClicked onClickedWithMouse) {
    // Must come before StartCutscene, which picks the captions by the `completed` set here. A call
    // that skips the timeline doesn't touch the captions, so a new result needs FirstShow first.
    SetValues(levelScore, oldScore.score);
    SetActive(true);
    if (std::exchange(hasPlayedCutscene, true))
        cutscene->Skip();
    else
        StartCutscene();
    Wire(buttonContinue, "Continue", onClickedWithMouse);
    Wire(buttonsPlayAgain, "Replay", onClickedWithMouse);
}

// A query that also latches: the first call that finds both at rest sets the flag, and later
// animations no longer count. Asked after FirstShow but before anything has started, it latches
// too early.
bool ViewGameResults::GetIsInFirstTransitionIn() {
    const bool isComingIn = Transition() && Transition()->GetIsPlayingNonLoopedAnimation();
    if (!isComingIn && !cutscene->IsPlaying())
        hasFinalizedFirstTransitionIn = true;
    return !hasFinalizedFirstTransitionIn;
}

void ViewGameResults::FinalizeFirstTransitionIn(bool left) {
    hasFinalizedFirstTransitionIn = true;
    cutscene->Skip();
    TransitionInDirectly(left);
}

void ViewGameResults::TransitionOut(bool left) {
    // hasPlayedCutscene stays set, so the next Populate for this result skips the timeline instead
    // of resuming it.
    cutscene->Pause();
    LingeringView::TransitionOut(left);
}

void ViewGameResults::TransitionOutDirectly() {
    cutscene->Pause();
    LingeringView::TransitionOutDirectly();
}

void ViewGameResults::OnValidation(const OperationResultHandler& handler) {
    LingeringView::OnValidation(handler);
    BadgeHolder = GetElement<UIElement>("*/Badge");
    cutscene = GetElement<Engine::Timeline>("*/Cutscene");
    endPercent = GetElement<DataFloat>("*/EndPercent");
    targetPercent = GetElement<DataFloat>("*/TargetPercent");
    glowPercent = GetElement<DataFloat>("*/GlowPercent");
    score = GetElement<DataFloat>("*/ScoreData");
    previousBestScore = GetElement<DataFloat>("*/PreviousBestScoreData");
    glowScore = GetElement<DataFloat>("*/GlowScore");
    highScore = GetElement<DataFloat>("*/HighScore");

    CompletionFeedback = GetElement<Text>("*/Percentagegroup/*/CompletionFeedback");
    CompletionFeedbackGlow = GetElement<Text>("*/Percentagegroup/*/CompletionFeedbackGlow");
    FailedFeedback = GetElement<Text>("*/Percentagegroup/*/FailedFeedback");
    FailedFeedbackGlow = GetElement<Text>("*/Percentagegroup/*/FailedFeedbackGlow");
    NotePerfectionText = GetElement<Text>("*/NotePerfectionGroup/*/PercentageCounter");
    BestStreakText = GetElement<Text>("*/StreakAmountGroup/*/PercentageCounter");
    ScoreTextBest = GetElement<Text>("*/Best/ScoreTextBest");
    buttonsPlayAgain = GetElement<ButtonWithEvents>("*/Buttons/playagain");
    buttonContinue = GetElement<ButtonWithEvents>("*/Buttons/continue");

    // Only the content uses these.
    for (const char* path : {"*/Percentagegroup/*/PercentageSize", "*/ScoreGroup/ScoreSize", "*/Rating"})
        GetElement<Text>(path);
    GetElement<Engine::Image>("*/PercentageMeterBar");
}

void ViewGameResults::SetValues(const LevelScores& levelScore, int previousBest) {
    // A tie is a new best too, but no score is one that earned nothing.
    const bool isNewBest = levelScore.score > 0 && levelScore.score >= previousBest;
    score->value = levelScore.score;
    targetPercent->value = completionMark;
    endPercent->value = ToVisualPercent(levelScore.percent);
    glowPercent->value = GlowFor(levelScore.percent);
    // A score of 675 against a best of 900 gives 0.75 and so a glow of 0.5. The test for 0 or less
    // keeps the division from running without a previous best.
    glowScore->value = isNewBest || previousBest <= 0 ? 0 : GlowFor(score->value / previousBest);
    highScore->value = isNewBest ? 1 : 0;
    if (previousBestScore)
        previousBestScore->value = previousBest;

    NotePerfectionText->SetString(ToVisualPercentString(levelScore.notePerfectionPercent));
    BestStreakText->SetString(std::to_string(levelScore.streak));
    // Compared before any conversion for display, so the percentage shown has no say in whether
    // the song counts as completed.
    completed = levelScore.percent >= completionMark;
}

void ViewGameResults::StartCutscene() {
    for (const Ref<Text>& caption : {CompletionFeedback, CompletionFeedbackGlow})
        SetCaption(*caption, "result.completed", completed);
    for (const Ref<Text>& caption : {FailedFeedback, FailedFeedbackGlow})
        SetCaption(*caption, "result.failed", !completed);

    // GetIsInFirstTransitionIn waits for the timeline to stop playing, which a looping one
    // wouldn't do by itself.
    cutscene->loop = false;
    // Rewound while paused, so that it plays from the start wherever an earlier result left it.
    cutscene->Pause();
    cutscene->SetRunningTime(0);
    cutscene->Play();
}

} // namespace Vornhalt
