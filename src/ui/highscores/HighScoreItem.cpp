/*
 * Fills one row of a highscore list from an entry and highlights the player's own. Validation
 * finds the four texts by their paths, and SetData runs it itself if the texts are still unset.
 */
#include "ui/highscores/HighScoreItem.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "ui/widgets/selection/UISelectedColor.h"

namespace Vornhalt {

ENGINE_REGISTER(HighScoreItem);

HighScoreRows HighScoreItem::LoadingRows() {
    // SetData turns these values into a row with only the name and the symbol that replaces a
    // rank: a score and percentage of -1 leave their texts empty.
    return {std::make_shared<HighScoreEntry>(
        HighScoreEntry{.rank = HighScoreEntry::noRank,
                       .name = ApplicationSession::Current().GetString("menu.highscores.loading"),
                       .onlineUserId = "0",
                       .percentage = -1,
                       .score = -1})};
}

void HighScoreItem::SetData(const HighScoreEntry& entry) {
    // A row of a hidden list has not been created yet.
    if (!textName)
        Validate();
    const bool hasRank = entry.rank != 0 && entry.rank != HighScoreEntry::noRank;
    textRank->SetString(hasRank ? std::to_string(entry.rank) : "◢◤");
    textName->SetString(entry.name);
    textScore->SetString(entry.score > 0 ? std::to_string(entry.score) : "");
    // Zero is left blank like -1, while 95 shows as "95%".
    textPercentage->SetString(entry.percentage > 0 ? Engine::Format("{0}%", entry.percentage) : "");
}

void HighScoreItem::SetIsOwn(bool isOwn) {
    // Inactive children count too, so a row can be marked before its highlight is active.
    if (const auto highlight = Owner().GetComponentInChildren<UISelectedColor>(Engine::Inactive::Include))
        isOwn ? highlight->Select() : highlight->Deselect();
}

void HighScoreItem::OnValidation(const OperationResultHandler&) {
    textName = GetElement<Engine::Text>("*/PlayerName");
    textScore = GetElement<Engine::Text>("*/SongScore");
    textRank = GetElement<Engine::Text>("*/Rank");
    textPercentage = GetElement<Engine::Text>("*/SongPercentage");
}

} // namespace Vornhalt
