/*
 * Shows how a finished song went and leads on to a replay or to the song choice. Begin scores the
 * run first, because the stored progress, the records and the views are all fed from that score,
 * then puts the level away and brings in the views. Update takes input while isInteractable is
 * set, and page changes switch it off for a moment. Leaving sets isLeaving, sends the views out,
 * saves if the user data is dirty and then changes state. Those steps wait on the chain or on
 * unscaled delays.
 */
#include "flow/states/game/StateGameResult.h"

#include "audio/AudioModule.h"
#include "audio/song/MusicDefinition.h"
#include "engine/core/Log.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelCollectionModule.h"
#include "flow/states/StateSave.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/StateCutscene.h"
#include "flow/states/menu/StateExtraCredits.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "framework/components/LifetimeComponents.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/hud/HUDModule.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/scoring/ScoreDefinition.h"
#include "input/RemapInputHelper.h"
#include "services/achievements/AchievementTracker.h"
#include "services/analytics/Analytics.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/highscores/Highscores.h"
#include "services/profile/UserData.h"
#include "services/profile/VisualPercent.h"
#include "services/progression/ProgressionModule.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/results/ViewGameResultHighscore.h"
#include "ui/results/ViewGameResultStats.h"
#include "ui/results/ViewGameResults.h"
#include "ui/results/ViewGameResultsCommon.h"
#include "ui/results/ViewGameResultsMultiplayer.h"
#include "ui/views/ViewGameInfo.h"
#include "ui/widgets/MenuSound.h"
#include "world/camera/GameCamera.h"
#include "world/dioramas/DioramaModule.h"
#include "world/level/LevelSceneRoot.h"

namespace Vornhalt::Tovrask {
namespace {

using Modules::ProgressionModules::Progression;

// Seconds.
constexpr float musicFadeTime = 3;
constexpr float fadeInTime = 0.5f;
constexpr float viewChangeTime = 0.3f;
constexpr float fadeOutTime = 0.3f;
constexpr float soundsFadeTime = 0.1f;
constexpr float leaveTime = 1;
constexpr float cutsceneMusicFadeTime = 0.5f;
constexpr float multiplayerShowTime = 0.5f;

GameSystems::GameSystem& Platform() {
    return ApplicationSession::Current().GameSystem();
}

} // namespace

// The base gets a copy of the session pointer and not a moved one, because the last initializer
// still reads it. The session must not be null.
StateGameResult::StateGameResult(std::shared_ptr<GameSession> session, Ref<LevelSceneRoot> levelSceneRoot,
                                 std::shared_ptr<StateGame> stateGame,
                                 std::vector<Ref<GameCamera>> activeGameCamera)
    : StateMenuModuleBase(session),
      levelSceneRoot(levelSceneRoot),
      stateGame(std::move(stateGame)),
      activeGameCamera(std::move(activeGameCamera)),
      player(session->FirstPlayer()) {}

void StateGameResult::Begin() {
    StateMenuModuleBase::Begin();
    menuSceneRoot->viewGameInfo->TransitionOutDirectly();
    isStateActive = true;
    isLoadingGlobalScores = isLoadingFriendScores = true;
    ChangeToResultMusic();
    // Fills scoreThisRound and scoreDefinition, which the progress, the views and the achievements
    // below depend on.
    ScorePlay();
    SubmitScore();
    showCutscene = false;
    PutLevelAway();

    if (gameSession->isSingleplayer) {
        ShowDioramaScene(true, 0, DioramaModule::SCENE_INDEX_MAINMENU);
        // Copied before ProgressPlayer applies the new score to the stored one; otherwise the
        // views would compare the round with itself.
        oldScore = *StoredScores()->Clone();
        bool firstCompletion = false;
        ProgressPlayer(*player, gameSession->levelDefinition->songPackage == SongPackage::Campaign,
                       firstCompletion);
        Platform().SetPresence_Result(
            ToVisualPercentString(player->playerGameSession->PlayerScore.Percent()));
    } else {
        Platform().SetPresence_SplitscreenMenu();
        for (const Ref<ViewGameResults>& view : ScoreViews())
            view->SetActive(false);
    }
    // The views outlive this state, so the pages start hidden and the branch below brings in the
    // ones it needs.
    menuSceneRoot->viewGameResultStats->SetActive(false);
    menuSceneRoot->viewGameResultHighscore->SetActive(false);
    menuSceneRoot->viewGameResultsMultiplayer->SetActive(false);
    menuSceneRoot->viewGameResultsCommon->SetActive(false);
    menuSceneRoot->FadeInBlack(fadeInTime);
    if (IsMultiplayerResult()) {
        ShowMultiplayerResults();
    } else {
        ShowResults();
        isInteractable = true;
    }
    // Achievements are not evaluated here but once the results have finished appearing, or on
    // leaving if that comes first.
    areAchievementsPending = true;
}

void StateGameResult::Update() {
    using namespace RemapInputHelper;
    StateMenuModuleBase::Update();
    // Has to come before the test below: leaving clears isInteractable, and the steps that carry
    // it out are queued on this chain.
    chainReaction.Update();
    if (!isInteractable)
        return;
    if (IsMultiplayerResult())
        return UpdateMultiplayer();

    // Tested before the first transition, because OnToggleView completes that transition itself.
    if (GetButtonDownAll(RemapConsts::Action::UI_Toggle)) {
        PlayMenuSound(AudioShortcut::SFX_MENU_TOGGLE_BUTTON);
        return OnToggleView();
    }
    // A press during the first transition only completes it, so hurrying the view along does not
    // also leave the page.
    if (IsInFirstTransitionIn()) {
        if (AnyInputAll())
            FinalizeFirstTransitionIn();
        return;
    }

    // Called in each update from here on; its flag lets the evaluation through once.
    OnResultViewIsFullyVisible();
    if (GetButtonDownAll(ActionIdOk) || GetButtonDownAll(ActionIdCancel))
        GotoChooseSong();
    else if (!showCutscene && GetButtonDownAll(RemapConsts::Action::UI_Replay))
        OnReplay();
    // Both handlers set isLeaving at once when they accept, so a refused press stays silent.
    if (isLeaving)
        PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
}

void StateGameResult::End() {
    StateMenuModuleBase::End();
    isStateActive = false;
    DelayedAction::NoCorutine().Stop(showHighscoresActive);
    // After this, CleanupGame finds no level and leaves that part out.
    levelSceneRoot = nullptr;
    activeGameCamera.clear();
    for (const Ref<ViewGameResults>& view : ScoreViews())
        view->TransitionOutDirectly();
    menuSceneRoot->viewGameResultStats->TransitionOutDirectly();
    menuSceneRoot->viewGameResultHighscore->TransitionOutDirectly();
    menuSceneRoot->viewGameResultsCommon->TransitionOutDirectly();
    menuSceneRoot->viewGameResultsMultiplayer->TransitionOutDirectly();
}

void StateGameResult::GotoStateTitle() {
    CleanupGame();
    StateMenuModuleBase::GotoStateTitle();
}

// The names must match those passed to GetInputIndicators. Clicks do not pass the isInteractable
// test in Update, so each handler brings its own guard.
void StateGameResult::OnClickedWithMouse(const std::string& action) {
    Engine::Log::Info("action: " + action);
    if (action == "Continue")
        GotoChooseSong();
    else if (action == "ToggleStats")
        OnToggleView();
    else if (action == "Replay")
        OnReplay();
    PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
}

// The two layouts of the score page. They are filled, badged and finished together, so that either
// can be shown.
std::array<Ref<ViewGameResults>, 2> StateGameResult::ScoreViews() const {
    return {menuSceneRoot->viewGameResults, menuSceneRoot->viewGameResultsLandscape};
}

// Scores are kept for each level and difficulty. Begin and ProgressPlayer use the result without a
// null test.
std::shared_ptr<LevelScores> StateGameResult::StoredScores() const {
    return ApplicationSession::OnlineUserData().GetLevelScore(gameSession->levelDefinition->levelId,
                                                              player->playerGameSession->Difficulty);
}

// The song fades out over the same three seconds that the preview music is given, so one passes
// into the other.
void StateGameResult::ChangeToResultMusic() {
    IAudioProvider& audio = AudioModule::AudioProvider();
    audio.Stop(gameSession->levelDefinition->MusicDefinition->Song()->NameHash(), musicFadeTime);
    audio.SetSnapshot("PreviewMusicMixer", "ResultState");
    menuSceneRoot->PlayLastPreviewMusic(musicFadeTime);
}

// Needs stateGame with its entity database, so it has to run while this state still holds the
// game.
void StateGameResult::ScorePlay() {
    const PlayerGameSession& played = *player->playerGameSession;
    const PlayerScore& score = played.PlayerScore;
    scoreDefinition = stateGame->entityDatabase->Score;
    scoreThisRound =
        AchievementTracker::BuildLevelScores(*gameSession, *player, *scoreDefinition, *menuBadges);
    Services::Analytics::GetService().CompletedSongEvent(*gameSession->levelDefinition, scoreThisRound,
                                                         {played.Difficulty, score.JudgedNotes(),
                                                          score.perfectCount, score.greatCount,
                                                          score.goodCount, score.okCount});
}

// The level is deactivated and not disposed, which lets a replay use it again. The end animation
// removed here is the one StateGameEnd added to the same cameras.
void StateGameResult::PutLevelAway() {
    levelSceneRoot->DisableContinousReflectionProbes();
    for (const Ref<GameCamera>& camera : activeGameCamera)
        camera->RemoveEndAnimation();
    stateGame->DeactivateSceneRoot();
}

bool StateGameResult::ProgressPlayer(const PlayerSetting& player, bool isCampaign, bool& firstCompletion) {
    firstCompletion = false;
    UserData& userData = ApplicationSession::OnlineUserData();
    const std::shared_ptr<LevelScores> stored =
        userData.GetLevelScore(gameSession->levelDefinition->levelId, player.playerGameSession->Difficulty);
    const LevelDefinition& level = *gameSession->levelDefinition;
    auto& worlds = userData.worldProgression;
    worldId = level.sceneDefinition->worldIndex;
    const int storedProgress = Progression::GetLevelProgress(worldId, level.levelId, worlds);
    const int earned = scoreThisRound.ProgressPoint();
    bool isCutsceneDue = false;
    // Progress only rises. With 0 stored and 2 earned it is saved and counts as a first
    // completion; with 3 stored and 2 earned it stays, though the records below are still applied.
    if (earned > storedProgress) {
        firstCompletion = storedProgress == 0;
        if (isCampaign) {
            const Progression& progression = progressionModule->CurrentProgression();
            isCutsceneDue = progression.SetProgressGetTriggerCutscene(worldId, level.levelId, earned, worlds);
            // cutsceneId changes only when a cutscene is due and otherwise keeps its former value.
            if (isCutsceneDue)
                cutsceneId = progression.GetLastAvailableCutsceneIndex(worldId, worlds);
        } else {
            Progression::SetLevelProgress(earned, worldId, level.levelId, worlds);
        }
    }
    // The |= keeps a record noted earlier and still calls ApplyHighscores each time. A
    // short-circuiting || with the flag first would skip the call once the flag was set.
    userData.didBeatARecord |= stored->ApplyHighscores(scoreThisRound);
    userData.AccumulateScore(scoreThisRound.score);
    // Tells SaveThen that there is something to write before leaving.
    userData.isDirty = true;
    return isCutsceneDue;
}

void StateGameResult::ShowResults() {
    const ViewGameResults::OnClicked onClicked{this, &StateGameResult::OnClickedWithMouse};
    SetupBadges();
    for (const Ref<ViewGameResults>& view : ScoreViews()) {
        view->FirstShow();
        view->Populate(scoreThisRound, oldScore, onClicked);
        view->TransitionIn(true);
    }
    // Filled now but left hidden until ShowPage brings it in.
    menuSceneRoot->viewGameResultStats->Populate(*player, scoreThisRound, &oldScore, *menuBadges);

    ViewGameResultsCommon& frame = *menuSceneRoot->viewGameResultsCommon;
    frame.SetSession(*gameSession, *player->playerGameSession);
    frame.TransitionIn(true);
    frame.inputIndicators->Populate(
        MenuModule::Loaded()->GetInputIndicators({"ToggleStats", "Replay", "Continue"}), onClicked);
}

// Goes by the number of players, two or more. Storing progress in Begin and the choice of the next
// menu go by isSingleplayer instead.
bool StateGameResult::IsMultiplayerResult() const {
    return gameSession->Players().size() > 1;
}

void StateGameResult::ShowMultiplayerResults() {
    ViewGameResultsMultiplayer& view = *menuSceneRoot->viewGameResultsMultiplayer;
    const auto hints = MenuModule::Loaded()->GetInputIndicators({"Continue"});
    isInteractable = false;
    view.Show(gameSession->Players(), *gameSession->levelDefinition->MusicDefinition);
    // Update returns early until the view has been shown half a second later, so UpdateMultiplayer
    // does not run before then. The delay is unscaled and does not depend on the time scale.
    DelayedAction::UnscaledTime().Delay(
        multiplayerShowTime,
        {this, [this, hints] {
             ViewGameResultsMultiplayer& shown = *menuSceneRoot->viewGameResultsMultiplayer;
             shown.TransitionIn();
             shown.inputIndicators->Populate(hints, {this, &StateGameResult::OnClickedWithMouse});
             isInteractable = true;
         }});
}

/// Only OK is heard: there is no replay and no other page.
void StateGameResult::UpdateMultiplayer() {
    using namespace RemapInputHelper;
    ViewGameResultsMultiplayer& view = *menuSceneRoot->viewGameResultsMultiplayer;
    if (view.GetIsInFirstTransitionIn()) {
        if (AnyInputAll())
            view.FinalizeFirstTransitionIn(true);
        return;
    }
    // The pending flag also serves as a one-time gate: OnResultViewIsFullyVisible clears it, so
    // this block runs in a single update.
    if (areAchievementsPending) {
        OnResultViewIsFullyVisible();
        view.FinalizeFirstTransitionIn(true);
    }
    if (GetButtonDownAll(ActionIdOk)) {
        PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
        GotoChooseSong();
    }
}

void StateGameResult::SetupBadges() {
    for (const Ref<ViewGameResults>& view : ScoreViews()) {
        Engine::Transform& holder = view->BadgeHolder->Transform();
        // The view may still hold the badge of an earlier result, and without this they would pile
        // up.
        InCommon::TransformExtensions::DestroyAllChildren(holder);
        Engine::Instantiate(menuBadges->LargeBadges.GetBadgeFromIndex(scoreThisRound.ratingIndex), holder);
    }
}

// One layout still on its way in is enough to count.
bool StateGameResult::IsInFirstTransitionIn() {
    return std::ranges::any_of(ScoreViews(), [](auto view) { return view->GetIsInFirstTransitionIn(); });
}

void StateGameResult::FinalizeFirstTransitionIn() {
    for (const Ref<ViewGameResults>& view : ScoreViews())
        view->FinalizeFirstTransitionIn(true);
    menuSceneRoot->viewGameResultsCommon->TransitionInDirectly(true);
}

void StateGameResult::OnResultViewIsFullyVisible() {
    // Reached from the updates and from BeginLeaving, so leaving early does not lose the
    // achievements; the exchange keeps a second call from evaluating them again.
    if (std::exchange(areAchievementsPending, false))
        AchievementTracker::EvaluateGameSession(*gameSession, *scoreDefinition, *menuBadges,
                                                levelCollectionModule->GetLevelsInBuild());
}

void StateGameResult::OnToggleView() {
    if (isLeaving || IsMultiplayerResult())
        return;
    if (IsInFirstTransitionIn())
        FinalizeFirstTransitionIn();
    // Has to come before the index changes, because it picks the view to send out by the current
    // page.
    TransitionOutCurrentToggleIndex(false);
    const ResultView last = AreHighscoresEnabled() ? ResultView::Friends : ResultView::Stats;
    // Relies on the order of the enumerators. With high scores the pages run Score, Stats, Global,
    // Friends and back to Score; without them, Score and Stats alternate. The >= also brings a
    // page past the last one back to Score.
    toggleIndex = toggleIndex >= last ? ResultView::Score : ResultView(static_cast<int>(toggleIndex) + 1);
    ShowPage();
}

void StateGameResult::ShowPage() {
    switch (toggleIndex) {
    case ResultView::Score:
        return AfterViewChange([this] {
            for (const Ref<ViewGameResults>& view : ScoreViews())
                view->TransitionIn();
        });
    case ResultView::Stats:
        // Leaving the score page has just sent the landscape view out, so it is brought back
        // beside the statistics.
        return AfterViewChange([this] {
            menuSceneRoot->viewGameResultStats->TransitionIn();
            menuSceneRoot->viewGameResultsLandscape->TransitionIn();
        });
    case ResultView::Global:
        menuSceneRoot->OnNetworkStateChanged(Platform().IsNetworkConnected);
        ShowBoard(HighScoreType::Global);
        // No step is needed, since ShowBoard has been called already; this only holds input back
        // for the length of the view change.
        return AfterViewChange(nullptr);
    case ResultView::Friends:
        return ShowBoard(HighScoreType::Friends);
    }
}

void StateGameResult::AfterViewChange(Action step) {
    const auto finish = [this, step] {
        step();
        isInteractable = true;
    };
    isInteractable = false;
    // A mouse click can turn the page again within the 0.3 seconds. Dropping the earlier step
    // keeps its page from appearing over the newer one.
    DelayedAction::UnscaledTime().Remove(transitionInHandle);
    transitionInHandle = DelayedAction::UnscaledTime().Delay(viewChangeTime, {this, finish});
}

void StateGameResult::TransitionOutCurrentToggleIndex(bool forced) {
    // In landscape the score stays beside the other pages.
    if (toggleIndex == ResultView::Score || forced)
        menuSceneRoot->viewGameResultsLandscape->TransitionOut();
    // Global is not named, because Friends follows it on the same high-score view and the board
    // can stay up. Leaving for the song choice passes forced, which sends the board out from there
    // as well.
    if (toggleIndex == ResultView::Score)
        menuSceneRoot->viewGameResults->TransitionOut();
    else if (toggleIndex == ResultView::Stats)
        menuSceneRoot->viewGameResultStats->TransitionOut();
    else if (toggleIndex == ResultView::Friends || forced)
        menuSceneRoot->viewGameResultHighscore->TransitionOut();
}

void StateGameResult::BeginLeaving(bool forced) {
    OnResultViewIsFullyVisible();
    isLeaving = true;
    isInteractable = false;
    // A page change still waiting would set isInteractable again in the middle of leaving.
    DelayedAction::UnscaledTime().Remove(transitionInHandle);
    TransitionOutFromState(forced);
}

void StateGameResult::TransitionOutFromState(bool forced) {
    if (IsMultiplayerResult()) {
        menuSceneRoot->viewGameResultsMultiplayer->TransitionOut(true);
        return;
    }
    TransitionOutCurrentToggleIndex(forced);
    menuSceneRoot->viewGameResultsCommon->TransitionOut(true);
}

// The delay is as long as the fade, so the save and the change of state begin once the screen is
// due to be black.
void StateGameResult::LeaveThroughBlack(Action leave) {
    BeginLeaving(false);
    menuSceneRoot->FadeOutBlack(fadeOutTime);
    DelayedAction::UnscaledTime().Delay(fadeOutTime, {this, [this, leave] { SaveThen(leave); }});
}

void StateGameResult::SaveThen(Action leave) {
    UserData& userData = ApplicationSession::OnlineUserData();
    // With nothing to save, the step runs at once and no save state is entered.
    if (!userData.isDirty)
        return leave();
    // The step refers to this state, which is no longer the current one while saving, so the
    // callback keeps it alive.
    ChangeState(std::make_shared<StateSave>(userData, [keptAlive = shared_from_this(), leave] { leave(); }));
}

void StateGameResult::OnReplay() {
    if (!isInteractable || IsMultiplayerResult())
        return;
    AudioModule::AudioProvider().StopAll(soundsFadeTime);
    LeaveThroughBlack({this, &StateGameResult::DoOnReplay});
}

void StateGameResult::DoOnReplay() {
    stateGame->ResetGame();
    // The pointer is given away with the change of state, so a later CleanupGame here cannot
    // unload the game being replayed.
    ChangeState(std::exchange(stateGame, nullptr));
}

void StateGameResult::GotoChooseSong() {
    // Tests isLeaving and not isInteractable, so a click is accepted during a page change but a
    // second one is not.
    if (isLeaving)
        return;
    BeginLeaving(true);
    AudioModule::AudioProvider().StopAll(soundsFadeTime);
    // Every player's track, before the players go with the level.
    chainReaction.AddAction([game = stateGame] {
        if (game)
            game->DisposeTracks();
    });
    // Adds its steps behind the tracks. The chain then runs: tracks, level cleanup, HUD unload,
    // game reset, one second's wait, save, song choice. The HUD and game steps drop out if there
    // is no game or HUD module.
    CleanupGame();
    chainReaction.AddDelay(leaveTime);
    chainReaction.AddAction([this] { SaveThen([this] { DoOnChooseSong(); }); });
}

void StateGameResult::GotoCutscene() {
    LeaveThroughBlack({this, &StateGameResult::DoGotoCutscene});
}

void StateGameResult::DoGotoCutscene() {
    menuSceneRoot->TransitionOutPreviewMusic(cutsceneMusicFadeTime);
    if (const Ref<LevelSceneRoot> level =
            std::exchange(ApplicationRunner::Current()->currentLevelSceneRoot, nullptr))
        level->Dispose();
    const std::shared_ptr<GameSession> session = gameSession;
    const bool isLastCutscene = progressionModule->LastCutsceneId() == cutsceneId;
    StateCutscene::NextState next = [session, isLastCutscene]() -> std::shared_ptr<ApplicationState> {
        if (!isLastCutscene)
            return std::make_shared<StateSelectSongSingleplayer>(session, 0, true, true, true);
        // The credits change state themselves, so their callback needs to know them.
        const auto shown = std::make_shared<std::weak_ptr<StateExtraCredits>>();
        // The weak pointer is filled after the credits are built. A shared one would have the
        // credits own a callback that owns them, and neither would be freed.
        const auto credits = std::make_shared<StateExtraCredits>(session, [shown, session] {
            if (const std::shared_ptr<StateExtraCredits> state = shown->lock())
                state->ChangeState(std::make_shared<StateMainMenu>(session, true));
        });
        *shown = credits;
        return credits;
    };
    const auto self = std::static_pointer_cast<StateGameResult>(shared_from_this());
    ChangeState(std::make_shared<StateCutscene>(session, worldId, cutsceneId, std::move(next),
                                                [self] { self->CleanupGame(); }));
}

void StateGameResult::DoOnChooseSong() {
    if (gameSession->isSingleplayer)
        ChangeState(std::make_shared<StateSelectSongSingleplayer>(gameSession, 0, true, false, false));
    else
        ChangeState(std::make_shared<StateSelectSongMultiplayer>(gameSession, 0, true, false, false));
}

void StateGameResult::CleanupGame() {
    AudioModule::AudioProvider().SetSnapshot("PreviewMusicMixer", "Default", musicFadeTime);
    if (levelSceneRoot) {
        // Only queued here, while the loop below moves its objects under the level's root at once,
        // so they are already there when the cleanup runs.
        chainReaction.AddAction({levelSceneRoot.Get(), &LevelSceneRoot::Cleanup});
        for (const Ref<MoveToRootAtStart>& moved : Engine::FindAll<MoveToRootAtStart>())
            moved->Transform().SetParent(levelSceneRoot->Transform());
    }
    if (stateGame && stateGame->hudModule) {
        chainReaction.AddEnumerable(stateGame->hudModule->Unload());
        // The member keeps the game until this step, after the HUD has been unloaded, and is
        // emptied before the reset.
        chainReaction.AddAction([this] { std::exchange(stateGame, nullptr)->ResetGame(); });
    }
}

} // namespace Vornhalt::Tovrask
