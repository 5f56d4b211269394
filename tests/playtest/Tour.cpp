#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateExtraCredits.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "flow/states/menu/StateTutorial.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "flow/states/options/StateOptionsControls.h"
#include "flow/states/options/StateOptionsMenu.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "input/icons/ControllerIconMap.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"
#include "playtest/Route.h"
#include "services/saves/UserDataWindows.h"
#include "ui/localization/Globalizer.h"
#include "ui/localization/UILocalizationLabel.h"
#include "ui/views/StatusViews.h"
#include "ui/views/ViewGameInfo.h"
#include "ui/views/ViewGameLoading.h"

#include <fstream>
#include <set>

namespace Playtest::Commands {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;
using Engine::Key;
using Globalizer::Language;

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

/// The images on screen that show the magenta square of a glyph that could not be found.
int MissingGlyphs() {
    const Ref<Engine::Sprite> error = ControllerIconMap::ErrorSprite();
    return error ? std::ranges::count_if(
                       Engine::FindAll<Engine::Image>(),
                       [&](const Ref<Engine::Image>& image) { return image->sprite == error; })
                 : 0;
}

/// The pictures of the tour, and what each screen lacks.
class Album {
public:
    explicit Album(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Also counts what went wrong on the way from the screen before.
    void Take(Game& game, const std::string& name) {
        const Vornhalt::Applications::ApplicationState* current = game.State();
        const std::string state = current ? Engine::SimpleName(typeid(*current)) : "";
        const std::set<std::string> lacking = MissingTexts();
        game.Photograph(folder / fmt::format("{:02}-{}.png", std::ssize(screens) + 1, name));
        const int glyphs = MissingGlyphs();
        if (glyphs > 0)
            withMissingGlyphs.push_back(name);
        const int errors = game.Errors();
        screens.push_back(Report()
                              .Add("name", name)
                              .Add("state", state)
                              .Add("missingTexts", int(lacking.size()))
                              .Add("missingGlyphs", glyphs)
                              .Add("errors", errors - std::exchange(errorsSeen, errors)));
        missing.insert(lacking.begin(), lacking.end());
    }

    std::vector<Report> screens;
    std::set<std::string> missing;
    /// The screens that show a glyph that could not be found.
    std::vector<std::string> withMissingGlyphs;
    /// The screens that Cancel does not leave.
    std::vector<std::string> noWayBack;

private:
    std::filesystem::path folder;
    int errorsSeen = 0;
};

/// One screen of the tour, and how to get there from the one before it.
struct Stop {
    std::string name;
    /// False when the game did not get there; the tour then ends.
    std::function<bool(Game&)> reach;
    /// Takes pictures of its own, of the screens that it passes, before the stop's own.
    std::function<bool(Game&, Album&)> sweep = nullptr;
};

/// The first text of the row that has the selection.
std::string SelectedRow() {
    const Ref<Engine::SceneObject> row = RemapInputHelper::GetCurrentSelectedObject();
    const Ref<Engine::Text> text = row ? row->GetComponentInChildren<Engine::Text>() : nullptr;
    return text ? text->String() : "";
}

/// Back from a screen that the options opened, by Cancel. Where Cancel does not lead back, the game is
/// started again and goes to the options through the main menu, and the screen is noted.
bool BackToOptions(Game& game, Album& album, const std::string& screen) {
    const auto isBack = [&] { return game.IsIn<StateOptionsMenu>(); };
    for (int presses = 0; presses < 3 && !isBack(); ++presses) {
        game.Type(Key::Escape);
        game.RunUntil(isBack, 1);
    }
    if (!isBack()) {
        album.noWayBack.push_back(screen);
        game.Restart();
        if (!Route::ToMainMenu(game) ||
            !Keys<StateOptionsMenu>({Key::DownArrow, Key::DownArrow, Key::Enter})(game))
            return false;
    }
    game.RunFor(0.5);
    return isBack();
}

/// Opens each row of the options in turn, photographs what it leads to, and comes back by Cancel. The
/// options' own screens are thus visited as they are built.
bool SweepOptions(Game& game, Album& album) {
    constexpr int mostRows = 24;
    // A row is known by its place in the list, for its text may be missing in the language shown.
    const auto place = [] {
        const Ref<Engine::SceneObject> row = RemapInputHelper::GetCurrentSelectedObject();
        return row ? row->Transform().SiblingIndex() : -1;
    };
    const auto moveDown = [&] {
        game.Type(Key::DownArrow);
        game.RunFor(0.3);
    };
    std::set<int> visited;
    while (game.IsIn<StateOptionsMenu>() && visited.insert(place()).second &&
           std::ssize(visited) < mostRows) {
        const int row = place();
        const std::string label = SelectedRow();
        const std::string name = label.empty() ? fmt::format("row {}", row + 1) : label;
        game.Type(Key::Enter);
        game.RunFor(1.5);
        if (!game.IsIn<StateOptionsMenu>()) {
            album.Take(game, "Options " + name);
            if (!BackToOptions(game, album, name))
                return false;
            for (int moves = 0; moves < mostRows && place() != row; ++moves)
                moveDown();
        }
        moveDown();
    }
    return game.IsIn<StateOptionsMenu>();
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

/// Starts the program afresh at a developer's start, for a screen that the menus do not lead to.
template <class State>
std::function<bool(Game&)> StartAt(std::string developerStart) {
    return [developerStart](Game& game) {
        game.StartAt(developerStart);
        return game.Reach<State>(30);
    };
}

bool HasSceneRoot(std::string_view name) {
    return std::ranges::any_of(Engine::Scenes::AllRoots(),
                               [&](const Ref<Engine::SceneObject>& root) { return root->Name() == name; });
}

/// Four players with pads of their own. The first one's pad is used during the start, so that its player is
/// the first in the split screen's song selection; the others join one by one. All play the first song to
/// its end and are ranked.
std::vector<Stop> MultiplayerStops() {
    constexpr int padCount = 4;
    const auto pads = std::make_shared<std::vector<int>>();
    const auto join = [pads](int count) {
        return [pads, count](Game& game) { return Route::Join(game, pads->at(count - 1)); };
    };
    return {
        {"MultiplayerJoin1",
         [pads](Game& game) {
             *pads = Route::ToMultiplayerSelection(game, padCount);
             return !pads->empty();
         }},
        {"MultiplayerJoin2", join(2)},
        {"MultiplayerJoin3", join(3)},
        {"MultiplayerJoin4", join(4)},
        {"MultiplayerDifficulty",
         [pads](Game& game) {
             game.Push(pads->front());
             game.RunFor(1);
             return game.IsIn<StateSelectSongMultiplayer>();
         }},
        {"MultiplayerSong",
         [pads](Game& game) {
             for (const int pad : *pads) {
                 game.Push(pad);
                 game.RunFor(0.2);
             }
             return game.Reach<StateGame>(15) && (game.RunFor(10), game.IsIn<StateGame>());
         }},
        {"MultiplayerResults",
         [](Game& game) { return game.Reach<StateGameResult>(200) && (game.RunFor(4), true); }},
    };
}

/// Where the player's own save waits while the title is shown.
std::filesystem::path SetAside() {
    return UserDataWindows::SavePath().concat(".aside");
}

/// The title comes where the save cannot be read, as after a damaged disk: the program starts again on an
/// empty save, and the player's own is set aside until the tour ends.
bool OnUnreadableSave(Game& game) {
    game.Restart();
    const std::filesystem::path save = UserDataWindows::SavePath();
    if (std::filesystem::exists(save))
        std::filesystem::rename(save, SetAside());
    std::ofstream(save).close();
    game.Start();
    return game.Reach<StateTitleMenu>(30);
}

/// Puts back the save that the title's stop set aside, with no program running that might write it.
void PutBackSave(Game& game) {
    game.Restart();
    const std::filesystem::path save = UserDataWindows::SavePath();
    if (std::filesystem::exists(SetAside()))
        std::filesystem::rename(SetAside(), save);
    else if (std::filesystem::exists(save) && std::filesystem::is_empty(save))
        std::filesystem::remove(save);
}

/// Whether a view of the menus is on the screen.
template <class View>
bool IsShown() {
    return bool(Engine::FindFirst<View>());
}

/// Where the player's own save waits while saving is made to fail.
std::filesystem::path KeptAside() {
    return UserDataWindows::SavePath().concat(".kept");
}

/// A folder in the save's place, which no save can replace.
void BlockSaving() {
    const std::filesystem::path save = UserDataWindows::SavePath();
    if (std::filesystem::exists(save))
        std::filesystem::rename(save, KeptAside());
    std::filesystem::create_directories(save);
}

/// Puts back the save that `BlockSaving` kept aside. The game does nothing between its updates.
void UnblockSaving() {
    const std::filesystem::path save = UserDataWindows::SavePath();
    std::filesystem::remove_all(save);
    if (std::filesystem::exists(KeptAside()))
        std::filesystem::rename(KeptAside(), save);
}

/// The screens that the menus do not lead to, each from a fresh start of the program.
std::vector<Stop> UnlistedStops() {
    std::vector<Stop> stops = {
        {"Credits", StartAt<StateExtraCredits>("credits")},
        // The intro is a video, which ends as it starts: what the player sees is the main menu coming in.
        {"Intro",
         [](Game& game) {
             game.StartAt("intro");
             const auto isPast = [&] { return game.IsIn<StateMainMenu>() && HasSceneRoot("FMV Cutscene"); };
             return game.RunUntil(isPast, 30);
         }},
        // The first play shows a picture of its own while it loads.
        {"FirstBootLoading",
         [](Game& game) {
             game.StartAt("first-boot");
             return game.RunUntil(IsShown<ViewGameLoading>, 30) &&
                    (game.RunFor(0.5), IsShown<ViewGameLoading>());
         }},
        {"FirstBootCaption",
         [](Game& game) {
             const auto hasShip = [&] {
                 const auto* state = dynamic_cast<const StateGame*>(game.State());
                 return state && !state->Players().empty();
             };
             constexpr double captionShown = 2.7;
             return game.RunUntil(hasShip, 30) && (game.RunFor(captionShown), game.IsIn<StateGame>());
         }},
        {"FirstBootPause", Keys<StateGamePause>({Key::Escape})},
        {"Controls", StartAt<StateOptionsControls>("controls")},
        {"ControlsWaitingForKey",
         [](Game& game) {
             game.Type(Key::DownArrow);
             game.RunFor(0.5);
             game.Type(Key::Enter);
             game.RunFor(0.3);
             return game.IsIn<StateOptionsControls>();
         }},
        {"ControlsRebound", Keys<StateOptionsControls>({Key::N})},
        {"ControlsConfirm", Keys<StateOptionsConfirm>({Key::Escape})},
        // The rebound key is to be saved, where no file can be written.
        {"SaveFailed",
         [](Game& game) {
             BlockSaving();
             game.Type(Key::Enter);
             return game.RunUntil(IsShown<ViewSaveFailed>, 10) && (game.RunFor(0.6), true);
         }},
        {"SaveSkipped",
         [](Game& game) {
             game.Type(Key::Escape);
             const bool isSkipped = game.Reach<StateMainMenu>();
             UnblockSaving();
             return isSkipped;
         }},
    };
    std::ranges::move(MultiplayerStops(), std::back_inserter(stops));
    // Last, for it sets the save aside. The title asks at once what to do about the save.
    stops.push_back({"Title", OnUnreadableSave});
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
        {"TutorialStart", Keys<StateTutorial>({Key::DownArrow, Key::Enter})},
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
             for (int presses = 0; presses < 10 && !IsShown<ViewGameLoading>(); ++presses) {
                 game.Type(Key::Enter);
                 game.RunUntil(IsShown<ViewGameLoading>, 1);
             }
             // The spinner comes only when the loading takes a while.
             const auto isSpinning = [] {
                 const Ref<ViewGameLoading> view = Engine::FindFirst<ViewGameLoading>();
                 return view && view->loadingTriangle->IsEnabled();
             };
             game.RunUntil([&] { return isSpinning() || !IsShown<ViewGameLoading>(); }, 1.5);
             return IsShown<ViewGameLoading>();
         }},
        {"GameInfo",
         [](Game& game) {
             const auto isNamed = [&] { return game.IsIn<StateGame>() && IsShown<ViewGameInfo>(); };
             return game.RunUntil(isNamed, 30) && (game.RunFor(0.6), isNamed());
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
        {"ResultDetails", Keys<StateGameResult>({Key::Tab})},
        {"ResultsAgain", Keys<StateGameResult>({Key::Tab})},
        {"SongSelectionAfterSong", Confirm<StateSelectSongSingleplayer>},
        {"MainMenuAgain", [](Game& game) { return game.PressInto<StateMainMenu>(Key::Escape); }},
        {"Options", Keys<StateOptionsMenu>({Key::DownArrow, Key::DownArrow, Key::Enter})},
        // The options' own screens, each photographed on the way, as they are built.
        {"OptionsAgain", [](Game& game) { return game.IsIn<StateOptionsMenu>(); }, SweepOptions},
    };
    std::ranges::copy(rest, std::back_inserter(stops));
    std::ranges::move(UnlistedStops(), std::back_inserter(stops));
    return stops;
}

/// As a JSON list.
template <class Strings>
std::string Texts(const Strings& texts) {
    std::string list;
    for (const std::string& text : texts)
        list += fmt::format("{}\"{}\"", list.empty() ? "" : ",", ZunJSON::JSONNodeWriter::Escape(text));
    return "[" + list + "]";
}

/// By its code ("de", "zh-TW") or its name ("German").
std::optional<Language> LanguageNamed(std::string_view name) {
    for (const Language language : Engine::EnumValues<Language>()) {
        const std::string_view locale = Globalizer::LanguageToLocale(language);
        const bool isNamed = locale == name || locale.substr(0, locale.find('-')) == name ||
                             Engine::EnumName(language) == name;
        if (language != Language::None && isNamed)
            return language;
    }
    return std::nullopt;
}

} // namespace

Report Tour(Game& game, const TourRequest& request) {
    std::optional<Language> language;
    if (!request.language.empty()) {
        language = LanguageNamed(request.language);
        if (!language) {
            game.Fail("There is no language " + request.language);
            return {};
        }
    }

    Album album(request.shots);
    for (const Stop& stop : Stops(language)) {
        if ((stop.sweep && !stop.sweep(game, album)) || !stop.reach(game)) {
            game.Fail("The tour could not reach " + stop.name);
            break;
        }
        album.Take(game, stop.name);
    }
    const Language shown = Globalizer::SelectedLanguage();
    PutBackSave(game);
    return Report()
        .Add("language", Engine::EnumName(shown))
        .Raw("screens", List(album.screens))
        .Raw("missingTexts", Texts(album.missing))
        .Raw("missingGlyphs", Texts(album.withMissingGlyphs))
        .Raw("noWayBack", Texts(album.noWayBack));
}

} // namespace Playtest::Commands
