/*
 * Decides when the highscore panel refills, where its rows come from and how they appear. Setters,
 * server answers and score submissions leave a reason in repopulateReason, and OnUpdate acts on it
 * once there is a singleplayer session with a level and a first player. A fresh cache is shown at
 * once; otherwise a loading row stands in while a page is requested. Both ways end in
 * DoUpdateList, which takes the reason, resets it and picks the fade by it.
 */
#include "ui/highscores/HighScoreManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/highscores/Highscores.h"
#include "services/profile/UserData.h"
#include "ui/highscores/HighScoreItem.h"
#include "ui/localization/Globalizer.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {
namespace {

namespace Highscores = Services::Highscores;
using Tovrask::LevelDefinition;

bool IsLoggedIn() {
    return ApplicationSession::Current().GameSystem().IsLoggedInForRanking;
}

void StoreRank(const LevelDefinition& level, Difficulty played, std::uint32_t rank) {
    Tovrask::UserData& userData = ApplicationSession::OnlineUserData();
    // Without a loaded profile the rank is kept neither there nor in the cached pages.
    if (!userData.isLoaded)
        return;
    const std::shared_ptr<LevelScores> best = userData.GetLevelScore(level.levelId, played);
    best->rank = rank;
    // Marks the profile as changed, since the rank was written straight into its score object.
    userData.isDirty = true;
    Highscores::AddOwnScoreToCache(Highscores::GetHighscoreId(level, played), best->ToOwnRank());
}

} // namespace

ENGINE_REGISTER(HighScoreManager);

void HighScoreManager::SetLevel(Ref<LevelDefinition> level) {
    levelDefinition = level;
    if (isShowing)
        repopulateReason = RepopulateReason::ChangedLevel;
}

void HighScoreManager::SetDifficulty(Difficulty newDifficulty) {
    // OnUpdate calls this on each pass, so only a real change may leave a reason; otherwise the
    // list would refill without end.
    if (std::exchange(difficulty, newDifficulty) != newDifficulty)
        repopulateReason = RepopulateReason::ChangedDifficulty;
}

void HighScoreManager::SetHighscoreTypeAndRepopulate(HighScoreType type) {
    highscoreType = type;
    // The reason picks the transition: for friends the rows on show fade out first, while for the
    // global list the new rows are filled in at once and fade in.
    repopulateReason = type == HighScoreType::Friends ? RepopulateReason::ChangedHighscoreType
                                                      : RepopulateReason::ShowHighscores;
}

void HighScoreManager::Show() {
    SetEnabled(true);
    isShowing = true;
}

void HighScoreManager::Hide() {
    // A second Hide in a row does nothing.
    if (std::exchange(isShowing, false))
        SetEnabled(false);
}

void HighScoreManager::SubmitScore(Ref<LevelDefinition> level, Difficulty played, std::int64_t score,
                                   int percentage, Services::IHighscoreService::OnSubmitted onComplete) {
    const auto onAnswer = [this, level, played, onComplete](const Highscores::SubmitResult& answer,
                                                            ServerResult) {
        if (answer.success == ServerResult::Success && level)
            StoreRank(*level, played, answer.tempRank);
        // Stored before onComplete runs, so a callback that calls the public OnDataUpdated shows
        // the list for this answer and not for an earlier one.
        lastSuccessValue = answer.success;
        onComplete(answer, answer.success);
        // Set after the callback, because a list update made there would use the reason up. This
        // way the next update still refills the list with the new score.
        repopulateReason = RepopulateReason::GotDataFromServer;
    };
    Highscores::GetService().Submit(Highscores::GetHighscoreId(*level, played), score,
                                    std::to_string(percentage), {this, onAnswer});
}

void HighScoreManager::OnValidation(const OperationResultHandler&) {
    uiList = GetElement<UIList>("*/Scrollable HighscoreList Content");
    category = GetElement<Engine::Text>("*/Sorting Category");
}

void HighScoreManager::OnStart() {
    ApplicationSession::Current().GameSystem().OnNetworkStateChanged.Add(
        this, &HighScoreManager::OnNetworkStateChanged);
}

void HighScoreManager::OnUpdate() {
    if (!gameSession || !levelDefinition || !gameSession->isSingleplayer || !gameSession->FirstPlayer())
        return;
    // Read before the reason is tested, so a changed difficulty refills the list in the same
    // update.
    SetDifficulty(gameSession->FirstPlayer()->playerGameSession->Difficulty);
    if (repopulateReason != RepopulateReason::DoNotRepopulate)
        InitiateRepopulation();
}

void HighScoreManager::OnNetworkStateChanged(bool hasNetwork) {
    // RequestPage holds back boards that are still in this list. Emptying it lets them be asked
    // for again if their answers were lost with the connection.
    currentActiveGetHighscoreRequests.clear();
    if (!hasNetwork)
        uiList->DestroyAllChildrens();
}

int HighScoreManager::BoardId() const {
    return Highscores::GetHighscoreId(*levelDefinition, difficulty);
}

void HighScoreManager::InitiateRepopulation() {
    if (Highscores::HasFreshHighscoreCache(highscoreType, BoardId())) {
        OnDataUpdated();
    } else {
        // Comes before the request, so that an answer given at once is not covered by the loading
        // row. It also uses up the reason, which keeps the next update from starting over.
        ShowLoadingMessage();
        RequestPage();
    }
    const char* title =
        highscoreType == HighScoreType::Global ? "menu.highscores.global" : "menu.highscores.friends";
    category->SetString(Globalizer::ToUpper(ApplicationSession::Current().GetString(title)));
}

void HighScoreManager::RequestPage() {
    const int board = BoardId();
    // One request per board at a time, whichever kind of list it is for. If the player switches
    // from global to friends while board 7 is pending, this returns early, and the answer's
    // handler sees the changed type and leaves a reason to try again.
    if (std::ranges::count(currentActiveGetHighscoreRequests, board) > 0)
        return;
    currentActiveGetHighscoreRequests.push_back(board);

    const auto onAnswer = [this, board, type = highscoreType](const HighScoreRows&, ServerResult code) {
        // Set first because OnDataUpdated passes it on to DoUpdateList, which then fades the
        // loading row out before the new rows come in.
        repopulateReason = RepopulateReason::GotDataFromServer;
        OnDataUpdated(code);
        // Has to go before the next update, or a repeated request for this board would be held
        // back.
        std::erase(currentActiveGetHighscoreRequests, board);
        // The other kind of list was chosen meanwhile, and could not be asked for until now.
        if (type != highscoreType)
            repopulateReason = RepopulateReason::GotDataFromServer;
    };
    Highscores::GetHighScores(
        *levelDefinition, highscoreType, difficulty, 0, Highscores::PageSize,
        ApplicationSession::OnlineUserData().GetLevelScore(levelDefinition->levelId, difficulty),
        {this, onAnswer});
}

void HighScoreManager::OnDataUpdated(ServerResult code) {
    lastSuccessValue = code;
    if (code != ServerResult::Success) {
        DoUpdateList({}, false);
        menuSceneRoot->UpdateNetworkServiceLoginStatus(code);
    } else if (levelDefinition && Highscores::HasAnyHighscoreCache(highscoreType, BoardId())) {
        // Looks up the board selected now, not the one that answered. A late answer for a level
        // already left therefore shows the current board's cached page, or the loading row if it
        // has none.
        DoUpdateList(*Highscores::GetCachedHighscore(highscoreType, BoardId()), false);
    } else {
        ShowLoadingMessage();
    }
}

void HighScoreManager::ShowLoadingMessage() {
    // Logged out, the list gets no rows in place of the loading row.
    DoUpdateList(IsLoggedIn() ? HighScoreItem::LoadingRows() : HighScoreRows(), true);
}

void HighScoreManager::DoUpdateList(const HighScoreRows& rows, bool isLoadingMessage) {
    // Taken before the early return below, so that a logged-out player's list is not refilled on
    // each update.
    const RepopulateReason reason = std::exchange(repopulateReason, RepopulateReason::DoNotRepopulate);
    if (!isLoadingMessage && !IsLoggedIn())
        return uiList->DestroyAllChildrens();

    uiList->EnablePooling = true;
    // The rows are captured by value, since a fade-out may run this long after the caller's rows
    // are gone.
    const Action fadeIn{this, [this, rows] {
                            Populate(rows);
                            uiList->FadeChildren(0, 1);
                        }};
    if (reason == RepopulateReason::ShowHighscores) {
        fadeIn();
    } else if (reason == RepopulateReason::ChangedLevel) {
        Populate(rows);
        // Ends any fade under way, which would go on to show the previous level's rows.
        uiList->FadeChildren(1, 1);
    } else {
        // After a change of difficulty or type, or new data, the old rows fade from 1 to 0, and
        // only then does fadeIn replace them.
        uiList->FadeChildren(1, 0, fadeIn);
    }
}

void HighScoreManager::Populate(const HighScoreRows& rows) {
    uiList->Populate(rows, &HighScoreManager::Population, nullptr, nullptr, nullptr, false);
}

void HighScoreManager::Population(const std::shared_ptr<HighScoreEntry>& entry, Engine::Button& button) {
    if (const Ref<HighScoreItem> item = button.Owner().GetComponent<HighScoreItem>()) {
        item->SetData(*entry);
        // The id "0" stands for no player, as in the loading row, so it is not highlighted even
        // when the current user's id is "0" as well.
        item->SetIsOwn(entry->onlineUserId == ApplicationSession::OnlineUserId() &&
                       entry->onlineUserId != "0");
    }
}

} // namespace Vornhalt
