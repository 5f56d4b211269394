#pragma once

#include "services/highscores/HighScoreEntry.h"
#include "ui/results/ResultsPage.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

/// The highscore board of the song just played.
class ViewGameResultHighscore final : public ResultsPage {
public:
    void SetCategory(std::string_view title);
    /// Says why there is no board, or with nothing amiss hides that line.
    void SetStatus(bool showFailedLogin, ServerResult serverResult);
    /// Fades the rows in; with `animateOut`, after the present ones have faded out. None without a login.
    void ShowHighscores(const HighScoreRows& list, bool animateOut);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void FadeIn(const HighScoreRows& list);
    static void Population(const std::shared_ptr<HighScoreEntry>& data, Engine::Button& button);

    Ref<UIList> uiList;
    Ref<Engine::Text> category;
    Ref<Engine::Text> status;
};

} // namespace Vornhalt
