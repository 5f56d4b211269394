/*
 * Sends the round's score and fills the two highscore boards from the answers, one request after
 * the other. SubmitScore starts the chain: its answer asks for the global list, and the global
 * answer asks for the friends' list, as long as the state is still active. Each list answer clears
 * its loading flag even if the state has ended. Those flags and toggleIndex decide whether a list
 * is shown on arrival or left for ShowBoard to take from the cache.
 */
#include "flow/states/game/StateGameResult.h"

#include "engine/core/Log.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/highscores/Highscores.h"
#include "services/profile/VisualPercent.h"
#include "ui/highscores/HighScoreItem.h"
#include "ui/highscores/HighScoreManager.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/results/ViewGameResultHighscore.h"

// The highscore boards of the results: the score sent, the global and the friends' lists fetched and shown.
namespace Vornhalt::Tovrask {

namespace Highscores = Services::Highscores;

void StateGameResult::SubmitScore() {
    const Ref<LevelDefinition> level = gameSession->levelDefinition;
    // Both conditions must hold. Otherwise nothing is sent, and the requests for the two lists,
    // which hang on the answer, do not start either.
    if (!gameSession->isSingleplayer || !level->SupportsHighscores())
        return Engine::Log::Info(
            Engine::Format("Cannot SubmitScore, isSingleplayer {0} SupportsHighscores: {1}",
                           gameSession->isSingleplayer, level->SupportsHighscores()));
    Engine::Log::Info("Song SupportsHighscores and we are playing singleplayer.");
    menuSceneRoot->UpdateNetworkServiceLoginStatus(ServerResult::Success);
    if (!AreHighscoresEnabled())
        return Engine::Log::Info("Cannot SubmitScore, highscores are not enabled");

    Engine::Log::Info("SubmitScore score this round: {}", scoreThisRound.score);
    HighScoreManager& highscores = menuSceneRoot->HighscoreManager();
    // The song selection opens this board after a record.
    highscores.SetLevel(level);
    highscores.SubmitScore(level, player->playerGameSession->Difficulty, scoreThisRound.score,
                           ToVisualPercentInt(scoreThisRound.percent),
                           {this, [this](const Highscores::SubmitResult&, ServerResult result) {
                                OnSubmitHighscoresComplete(result);
                            }});
}

// A failed submission still leads to the global request, since serverResult goes only to the login
// status.
void StateGameResult::OnSubmitHighscoresComplete(ServerResult serverResult) {
    if (!isStateActive)
        return;
    RequestHighscores(HighScoreType::Global, &StateGameResult::OnGotGlobalHighscores);
    menuSceneRoot->UpdateNetworkServiceLoginStatus(serverResult);
}

// With highscores disabled, nothing is requested and onAnswer is not called from here, so the
// chain ends and the loading flag of that type keeps its value.
void StateGameResult::RequestHighscores(HighScoreType type,
                                        void (StateGameResult::*onAnswer)(const HighScoreRows&,
                                                                          ServerResult)) {
    if (AreHighscoresEnabled())
        Highscores::GetHighScores(*gameSession->levelDefinition, type, player->playerGameSession->Difficulty,
                                  0, Highscores::PageSize, StoredScores(), {this, onAnswer});
}

void StateGameResult::OnGotGlobalHighscores(const HighScoreRows& list, ServerResult serverResult) {
    // Cleared ahead of the active check and whichever page is open, so that a later ShowBoard
    // reads the cache and not the loading rows.
    isLoadingGlobalScores = false;
    if (!isStateActive)
        return;
    if (toggleIndex == ResultView::Global)
        ShowHighscores(list, false);
    menuSceneRoot->UpdateNetworkServiceLoginStatus(serverResult);
    RequestHighscores(HighScoreType::Friends, &StateGameResult::OnGotFriendHighscores);
}

// On any page but Friends only the flag changes, and ShowBoard picks the list up later. On the
// Friends page the rows go straight to the view, without the wait in ShowHighscores.
void StateGameResult::OnGotFriendHighscores(const HighScoreRows& list, ServerResult serverResult) {
    isLoadingFriendScores = false;
    if (!isStateActive || toggleIndex != ResultView::Friends)
        return;
    menuSceneRoot->viewGameResultHighscore->ShowHighscores(list, true);
    menuSceneRoot->viewGameResultHighscore->SetStatus(
        !ApplicationSession::Current().GameSystem().IsLoggedInForRanking, serverResult);
}

void StateGameResult::ShowBoard(HighScoreType type) {
    const bool isFriends = type == HighScoreType::Friends;
    ViewGameResultHighscore& view = *menuSceneRoot->viewGameResultHighscore;
    // Both boards share one view. Turning from the global to the friends' board finds it active
    // and only swaps title and rows, while the global board brings it in each time.
    if (!isFriends || !view.Owner().IsActive())
        view.TransitionIn();
    view.SetCategory(ApplicationSession::Current().GetString(isFriends ? "menu.highscores.friends"
                                                                       : "menu.highscores.global"));

    const int board =
        Highscores::GetHighscoreId(*gameSession->levelDefinition, player->playerGameSession->Difficulty);
    const bool isLoading = isFriends ? isLoadingFriendScores : isLoadingGlobalScores;
    view.ShowHighscores(
        isLoading ? HighScoreItem::LoadingRows() : *Highscores::GetCachedHighscore(type, board), isFriends);
}

// Waits by polling: the predicate returns true while the view is inactive and false once the rows
// are handed over. It captures the list by value because the caller's reference may be gone by
// then.
void StateGameResult::ShowHighscores(const HighScoreRows& list, bool animateOut) {
    NoRoutine& runner = DelayedAction::NoCorutine();
    // Drops a show that is still waiting, so that an older list cannot appear after this one.
    runner.Stop(showHighscoresActive);
    showHighscoresActive = runner.Add({this, [this, list, animateOut] {
                                           ViewGameResultHighscore& view =
                                               *menuSceneRoot->viewGameResultHighscore;
                                           if (!view.Owner().IsActiveInHierarchy())
                                               return true;
                                           view.ShowHighscores(list, animateOut);
                                           showHighscoresActive = nullptr;
                                           return false;
                                       }});
}

// Only the service pointer is kept. Whether it is enabled is asked anew on each call, so the
// answer may change between two requests.
bool StateGameResult::AreHighscoresEnabled() {
    if (!highscoreService)
        highscoreService = &Highscores::GetService();
    return highscoreService->IsEnabled();
}

} // namespace Vornhalt::Tovrask
