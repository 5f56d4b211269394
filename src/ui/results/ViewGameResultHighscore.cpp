/*
 * Shows a board of highscores among the results, with its category, a status line and the rows.
 * ShowHighscores decides which rows may be seen and fades out the old ones if asked. FadeIn then
 * fills the list, which uses Population to put an entry into a button.
 */
#include "ui/results/ViewGameResultHighscore.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "ui/highscores/HighScoreItem.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewGameResultHighscore);

void ViewGameResultHighscore::SetCategory(std::string_view title) {
    category->SetString(title);
}

// The line is hidden only when the login has not failed and the result is Success. Its old text
// then stays, unseen.
void ViewGameResultHighscore::SetStatus(bool showFailedLogin, ServerResult serverResult) {
    const bool isShown = showFailedLogin || serverResult != ServerResult::Success;
    status->Owner().SetActive(isShown);
    if (!isShown)
        return;
    ApplicationSession& session = ApplicationSession::Current();
    const std::string code = serverResult == ServerResult::NotLoggedIn
                                 ? session.GameSystem().GetLoginToSeeHighscoresStringId()
                                 : "menu.highscores.networkerror";
    status->SetString(Globalizer::ToUpper(session.GetString(code)));
}

void ViewGameResultHighscore::ShowHighscores(const HighScoreRows& list, bool animateOut) {
    // As on the song list's board: a player who is not logged in for ranking is shown no rows, as the status
    // line says, also of a page that arrives while the board is in view.
    const HighScoreRows rows =
        ApplicationSession::Current().GameSystem().IsLoggedInForRanking ? list : HighScoreRows();
    // The callback holds its own copy of the rows, because `list` is only a reference and may be
    // gone when the fade ends. The list is filled after the fade, so the old rows stay in place
    // until they have faded.
    if (animateOut)
        uiList->FadeChildren(1, 0, {this, [this, rows] { FadeIn(rows); }});
    else
        FadeIn(rows);
}

void ViewGameResultHighscore::OnValidation(const OperationResultHandler& handler) {
    ResultsPage::OnValidation(handler);
    uiList = GetElement<UIList>("*/Scrollable List Content");
    category = GetElement<Engine::Text>("*/Category");
    status = GetElement<Engine::Text>("*/Status");
    // Set here, before FadeIn first fills the list.
    if (uiList)
        uiList->EnablePooling = true;
}

void ViewGameResultHighscore::FadeIn(const HighScoreRows& list) {
    uiList->Populate(list, &ViewGameResultHighscore::Population, nullptr, nullptr, nullptr, false);
    uiList->FadeChildren(0, 1);
}

void ViewGameResultHighscore::Population(const std::shared_ptr<HighScoreEntry>& data,
                                         Engine::Button& button) {
    // Whether the row is the player's own is set either way, since a pooled button may have shown
    // another entry before. A button without an item is left alone.
    if (const Ref<HighScoreItem> item = button.Owner().GetComponent<HighScoreItem>()) {
        item->SetData(*data);
        item->SetIsOwn(data->onlineUserId == ApplicationSession::OnlineUserId());
    }
}

} // namespace Vornhalt
