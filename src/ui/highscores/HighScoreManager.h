#pragma once

#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/Difficulty.h"
#include "services/highscores/IHighscoreService.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vornhalt::Tovrask {
class GameSession;
class LevelDefinition;
} // namespace Vornhalt::Tovrask

namespace Vornhalt {

class MenuSceneRoot;
class UIList;

/// Keeps the song selection's highscore panel on the board of one level and the first player's difficulty.
/// Scores are submitted through it too.
class HighScoreManager final : public PVBehaviour {
public:
    using ServerResult = Vornhalt::ServerResult;

    void SetGameSession(std::shared_ptr<Tovrask::GameSession> session) { gameSession = std::move(session); }
    void SetLevel(Ref<Tovrask::LevelDefinition> level);
    void SetDifficulty(Difficulty newDifficulty);
    HighScoreType HighscoreType() const { return highscoreType; }
    void SetHighscoreTypeAndRepopulate(HighScoreType type);

    /// It is idle while it is hidden.
    void Show();
    void Hide();

    /// When that succeeds, the rank goes into the profile and the player's row into the cached pages.
    void SubmitScore(Ref<Tovrask::LevelDefinition> level, Difficulty played, std::int64_t score,
                     int percentage, Services::IHighscoreService::OnSubmitted onComplete);
    /// Shows the list again, for the last answer of the service.
    void OnDataUpdated() { OnDataUpdated(lastSuccessValue); }

    /// Set by the root, which adds it.
    Ref<MenuSceneRoot> menuSceneRoot;

private:
    /// Why the next update refills the list, which decides how the rows appear.
    enum class RepopulateReason {
        DoNotRepopulate,
        ChangedDifficulty,
        ShowHighscores,
        ChangedLevel,
        ChangedHighscoreType,
        GotDataFromServer,
    };

    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnNetworkStateChanged(bool hasNetwork);

    int BoardId() const;
    void InitiateRepopulation();
    void RequestPage();
    void OnDataUpdated(ServerResult code);
    void ShowLoadingMessage();
    void DoUpdateList(const HighScoreRows& rows, bool isLoadingMessage);
    void Populate(const HighScoreRows& rows);
    static void Population(const std::shared_ptr<HighScoreEntry>& entry, Engine::Button& button);

    HighScoreType highscoreType = HighScoreType::Global;
    RepopulateReason repopulateReason = RepopulateReason::DoNotRepopulate;
    Difficulty difficulty = Difficulty::Easy;
    std::shared_ptr<Tovrask::GameSession> gameSession;
    Ref<Tovrask::LevelDefinition> levelDefinition;
    Ref<UIList> uiList;
    Ref<Engine::Text> category;
    bool isShowing = false;
    /// The boards that have been asked for and have not answered.
    std::vector<int> currentActiveGetHighscoreRequests;
    ServerResult lastSuccessValue = ServerResult::Success;
};

} // namespace Vornhalt
