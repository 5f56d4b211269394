#pragma once

#include "flow/states/StateMenuModuleBase.h"
#include "framework/chains/ChainReaction.h"
#include "services/highscores/HighScoreEntry.h"
#include "services/profile/LevelScores.h"

#include <array>
#include <optional>

namespace Vornhalt {
class GameCamera;
class LevelSceneRoot;
class PlayerSetting;
class ScoreDefinition;
class ViewGameResults;
namespace Services {
class IHighscoreService;
}
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

class StateGame;

/// After a finished song: scores it, keeps the records and shows the results. It leaves, through the save, to
/// the song selection or to the same game again.
class StateGameResult final : public StateMenuModuleBase {
public:
    StateGameResult(std::shared_ptr<GameSession> session, Ref<LevelSceneRoot> levelSceneRoot,
                    std::shared_ptr<StateGame> stateGame, std::vector<Ref<GameCamera>> activeGameCamera);

    void Begin() override;
    void Update() override;
    void End() override;
    void GotoStateTitle() override;

    /// Turns to the next page.
    void OnToggleView();
    void OnReplay();
    void GotoChooseSong();
    /// To the story video that the progression has made due, then on to the credits after the last one, or
    /// else to the song selection.
    void GotoCutscene();
    /// "Continue", "ToggleStats" or "Replay".
    void OnClickedWithMouse(const std::string& action);
    /// Keeps this play's progress, best values and score in the user data, and marks it dirty.
    /// `firstCompletion` tells whether the level had no progress before. True when a story cutscene has
    /// become due on a campaign level.
    bool ProgressPlayer(const PlayerSetting& player, bool isCampaign, bool& firstCompletion);

private:
    enum class ResultView { Score, Stats, Global, Friends };

    std::array<Ref<ViewGameResults>, 2> ScoreViews() const;
    std::shared_ptr<LevelScores> StoredScores() const;
    void ChangeToResultMusic();
    void ScorePlay();
    void PutLevelAway();
    void ShowResults();
    /// Several players: one view ranks them all, and only OK is heard.
    bool IsMultiplayerResult() const;
    void ShowMultiplayerResults();
    void UpdateMultiplayer();
    void SetupBadges();
    bool IsInFirstTransitionIn();
    void FinalizeFirstTransitionIn();
    void OnResultViewIsFullyVisible();

    void SubmitScore();
    void OnSubmitHighscoresComplete(ServerResult serverResult);
    void RequestHighscores(HighScoreType type,
                           void (StateGameResult::*onAnswer)(const HighScoreRows&, ServerResult));
    void OnGotGlobalHighscores(const HighScoreRows& list, ServerResult serverResult);
    void OnGotFriendHighscores(const HighScoreRows& list, ServerResult serverResult);
    void ShowBoard(HighScoreType type);
    /// Shows the list once the highscore view is active.
    void ShowHighscores(const HighScoreRows& list, bool animateOut);
    /// Takes the service on first use.
    bool AreHighscoresEnabled();

    void ShowPage();
    /// Takes no input until the step has been taken.
    void AfterViewChange(Action step);
    void TransitionOutCurrentToggleIndex(bool forced);
    /// The page shown and its frame, or the ranking of several players, out to the left.
    void TransitionOutFromState(bool forced);
    void BeginLeaving(bool forced);
    void LeaveThroughBlack(Action leave);
    void SaveThen(Action leave);
    void DoOnReplay();
    void DoOnChooseSong();
    void DoGotoCutscene();
    void CleanupGame();

    Ref<LevelSceneRoot> levelSceneRoot;
    std::shared_ptr<StateGame> stateGame;
    std::vector<Ref<GameCamera>> activeGameCamera;
    std::shared_ptr<PlayerSetting> player;
    Ref<ScoreDefinition> scoreDefinition;
    ChainReaction chainReaction;

    LevelScores scoreThisRound;
    /// The best before this play.
    LevelScores oldScore;
    int worldId = 0;
    int cutsceneId = 0;
    /// Blocks the replay while set. `Begin` clears it, and no way out of the results sets it.
    bool showCutscene = false;
    Services::IHighscoreService* highscoreService = nullptr;
    /// The pending show of a highscore list.
    Predicate showHighscoresActive;

    ResultView toggleIndex = ResultView::Score;
    std::optional<int> transitionInHandle;
    bool isStateActive = false;
    bool isInteractable = false;
    bool isLeaving = false;
    bool areAchievementsPending = false;
    bool isLoadingGlobalScores = true;
    bool isLoadingFriendScores = true;
};

} // namespace Vornhalt::Tovrask
