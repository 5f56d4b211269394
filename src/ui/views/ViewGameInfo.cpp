/*
 * Fills a view's artist, song and difficulty texts from a game session. `OnValidation` turns the
 * configured paths into lists of texts, and `SetGameSession` later writes one value to all the
 * texts of a list, so validation has to come first. The difficulty icon is optional, and
 * `OnUpdate` drives the transition itself.
 */
#include "ui/views/ViewGameInfo.h"

#include "audio/song/MusicDefinition.h"
#include "engine/content/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/widgets/UIDifficultySymbol.h"
#include "ui/widgets/UITransition.h"

namespace Vornhalt {
namespace {

void SetAll(const std::vector<Ref<Engine::Text>>& texts, std::string_view value) {
    for (const Ref<Engine::Text>& text : texts)
        text->SetString(value);
}

} // namespace

ENGINE_REGISTER(ViewGameInfo);

// Only the paths are described here. The widgets they lead to are looked up in `OnValidation`.
void ViewGameInfo::Describe(Engine::Fields& fields) {
    fields("ArtistElementNames", ArtistElementNames);
    fields("SongElementNames", SongElementNames);
    fields("DifficultyElementNames", DifficultyElementNames);
    fields("DifficultyIconName", DifficultyIconName);
}

void ViewGameInfo::SetGameSession(const Tovrask::GameSession& gameSession) {
    const MusicDefinition& music = *gameSession.levelDefinition->MusicDefinition;
    SetAll(Artist, music.GetArtistName());
    SetAll(Song, music.GetSongName());

    // The session needs at least one player, because `at(0)` does not accept an empty list.
    const auto difficulty = gameSession.Players().at(0)->playerGameSession->Difficulty;
    SetAll(Difficulty, DifficultyHelper::GetLocalizedName(difficulty));
    if (DifficultyIcon)
        DifficultyIcon->SetDifficulty(difficulty);
}

void ViewGameInfo::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    Artist = FindTexts(ArtistElementNames);
    Song = FindTexts(SongElementNames);
    Difficulty = FindTexts(DifficultyElementNames);
    if (!DifficultyIconName.empty())
        DifficultyIcon = GetElement<UIDifficultySymbol>(DifficultyIconName);
}

void ViewGameInfo::OnUpdate() {
    if (Transition())
        Transition()->ManualUnscaledUpdate();
}

// A path that leads to no text is left out, so the lists hold no null and `SetAll` can write
// without a check. Two paths of which one is found give a list of one.
ViewGameInfo::Texts ViewGameInfo::FindTexts(const std::vector<std::string>& paths) {
    Texts texts;
    for (const std::string& path : paths)
        if (const Ref<Engine::Text> text = GetElement<Engine::Text>(path))
            texts.push_back(text);
    return texts;
}

} // namespace Vornhalt
