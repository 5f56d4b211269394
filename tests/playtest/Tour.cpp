#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTutorial.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"
#include "ui/localisation/Globalizer.h"
#include "ui/localisation/UILocalizationLabel.h"

#include <set>

namespace Playtest::Commands {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;
using Engine::Key;
using Globalizer::Language;

/// One screen of the tour, and how to get there from the one before it.
struct Stop {
    std::string name;
    /// False when the game did not get there; the tour then ends.
    std::function<bool(Game&)> reach;
};

/// Types the keys one a second, then waits for the state.
template <class State>
std::function<bool(Game&)> Keys(std::vector<Key> keys) {
    return [keys](Game& game) {
        for (const Key key : keys) {
            game.Type(key);
            game.RunFor(1);
        }
        return game.Reach<State>();
    };
}

/// Presses Enter until the state comes.
template <class State>
bool Confirm(Game& game) {
    return game.ConfirmInto<State>();
}

/// Moves through the languages until the one that has the selection is named so, then chooses it.
bool ChooseLanguage(Game& game, Language language) {
    const std::string name =
        " - " + StateLanguageSelect::InsertSpaceBeforeCapitalLetterInWord(Engine::EnumName(language));
    constexpr int languageCount = 16;
    const auto isSelected = [&] {
        const Ref<Engine::SceneObject> row = RemapInputHelper::GetCurrentSelectedObject();
        const Ref<Engine::Text> text = row ? row->GetComponentInChildren<Engine::Text>() : nullptr;
        return text && text->String().ends_with(name);
    };
    for (int moves = 0; moves <= languageCount && !isSelected(); ++moves) {
        game.Type(Key::DownArrow);
        game.RunFor(0.4);
    }
    if (!isSelected()) {
        game.Fail("The language list has no " + Engine::EnumName(language));
        return false;
    }
    return Confirm<StateMainMenu>(game);
}

/// The tutorial's pages, each a stop, turned by a tap at the top of the screen.
std::vector<Stop> TutorialPages() {
    constexpr int pages = 5;
    std::vector<Stop> stops;
    for (int page = 1; page <= pages; ++page)
        stops.push_back({fmt::format("Tutorial{}", page), [page](Game& game) {
                             if (page > 1)
                                 game.Tap({game.Settings().size.x / 2.f, 20});
                             game.RunFor(1.5);
                             return game.IsIn<StateTutorial>();
                         }});
    return stops;
}

std::vector<Stop> Stops(const std::optional<Language> language) {
    std::vector<Stop> stops = {
        {"Splash",
         [](Game& game) {
             game.Start();
             game.RunFor(1.5);
             return game.State() != nullptr;
         }},
        // A newcomer is asked first, above the languages.
        {"Privacy", [](Game& game) { return game.Reach<StateLanguageSelect>(30); }},
        {"Languages", Keys<StateLanguageSelect>({Key::Enter})},
        {"MainMenu",
         [language](Game& game) {
             return language ? ChooseLanguage(game, *language) : Confirm<StateMainMenu>(game);
         }},
        // Whatever the menu's second row leads to; the options' own screens follow it here as they are built.
        {"Options",
         [](Game& game) {
             game.Type(Key::DownArrow);
             game.Type(Key::DownArrow);
             game.Type(Key::Enter);
             game.RunFor(1.5);
             return game.State() != nullptr;
         }},
        {"MainMenuAgain", [](Game& game) { return game.PressInto<StateMainMenu>(Key::Escape); }},
        {"TutorialStart", Keys<StateTutorial>({Key::UpArrow, Key::Enter})},
    };
    std::ranges::move(TutorialPages(), std::back_inserter(stops));
    const std::vector<Stop> rest = {
        {"SongSelection",
         [](Game& game) {
             for (int taps = 0; taps < 10 && game.IsIn<StateTutorial>(); ++taps) {
                 game.Tap({game.Settings().size.x / 2.f, 20});
                 game.RunFor(0.5);
             }
             return game.Reach<StateSelectSongSingleplayer>();
         }},
        {"SongPreview", Keys<StateSelectSongSingleplayer>({Key::DownArrow, Key::Enter})},
        {"Loading",
         [](Game& game) {
             for (int presses = 0; presses < 10 && !game.IsIn<StateGame>(); ++presses) {
                 game.Type(Key::Enter);
                 game.RunUntil([&] { return game.IsIn<StateGame>(); }, 1);
             }
             game.RunFor(0.3);
             return game.IsIn<StateGame>();
         }},
        {"Song",
         [](Game& game) {
             game.RunFor(10);
             return game.IsIn<StateGame>();
         }},
        {"Pause", Keys<StateGamePause>({Key::Escape})},
        {"Results",
         [](Game& game) {
             game.Type(Key::Enter);
             return game.Reach<StateGameResult>(200);
         }},
        {"ResultsInFull",
         [](Game& game) {
             game.RunFor(4);
             return game.IsIn<StateGameResult>();
         }},
        {"SongSelectionAfterSong", Confirm<StateSelectSongSingleplayer>},
    };
    std::ranges::copy(rest, std::back_inserter(stops));
    return stops;
}

/// The labels that show a text of the string database which it lacks in the language being shown.
std::set<std::string> MissingTexts() {
    std::set<std::string> missing;
    const ApplicationSession& session = ApplicationSession::Current();
    for (const Ref<UILocalizationLabel>& label : Engine::FindAll<UILocalizationLabel>())
        if (!label->StringID.empty() &&
            session.GetString(label->StringID, Globalizer::SelectedLanguage()).empty())
            missing.insert(label->StringID);
    return missing;
}

} // namespace

Report Tour(Game& game, const TourRequest& request) {
    std::optional<Language> language;
    if (!request.language.empty()) {
        language = Engine::ParseEnum<Language>(request.language);
        if (!language || language == Language::None) {
            game.Fail("There is no language " + request.language);
            return {};
        }
    }

    std::vector<Report> screens;
    std::set<std::string> missing;
    int number = 0;
    for (const Stop& stop : Stops(language)) {
        if (!stop.reach(game)) {
            game.Fail("The tour could not reach " + stop.name);
            break;
        }
        const std::string state = game.State() ? Engine::SimpleName(typeid(*game.State())) : "";
        const std::set<std::string> lacking = MissingTexts();
        game.Photograph(request.shots / fmt::format("{:02}-{}.png", ++number, stop.name));
        screens.push_back(
            Report().Add("name", stop.name).Add("state", state).Add("missingTexts", int(lacking.size())));
        missing.insert(lacking.begin(), lacking.end());
    }
    std::string missingList;
    for (const std::string& id : missing)
        missingList +=
            fmt::format("{}\"{}\"", missingList.empty() ? "" : ",", ZunJSON::JSONNodeWriter::Escape(id));
    return Report()
        .Add("language", Engine::EnumName(Globalizer::SelectedLanguage()))
        .Raw("screens", List(screens))
        .Raw("missingTexts", "[" + missingList + "]");
}

} // namespace Playtest::Commands
