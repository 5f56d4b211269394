/*
 * Walks the game through its menus by simulated keys, taps and pad pushes, and checks the state it
 * arrives in before going on. The longer routes are chains of shorter ones joined by &&, so a leg
 * that fails keeps the later ones from sending input. What is selected or chosen is read back from
 * the live scene and from the current GameSession, which the helpers share as their source of
 * truth. Single-player routes use the keyboard, split-screen ones the pad numbers that
 * ToMultiplayerSelection hands out, where a pad's position in the list is also its player's index.
 * Loops that wait for something to appear are bounded, so a menu that never reacts ends in a
 * failure instead of a hang.
 */
#include "playtest/Route.h"

#include "audio/song/MusicHandler.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "flow/states/menu/StateTutorial.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "input/RemapInputHelper.h"
#include "playtest/Catalogue.h"
#include "playtest/Game.h"
#include "ui/localization/DifficultyHelper.h"
#include "ui/localization/Globalizer.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/multiplayer/UIPlayerJoinMenu.h"
#include "ui/songs/SongMenuItem.h"
#include "ui/views/ViewSongMenu.h"

namespace Playtest::Route {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;
using Engine::Key;
using Engine::PadElement;
using SlotState = UIMPPlayerSlot::State;

/// Longer than the list's own pause between two moves.
constexpr double listMoveSeconds = 0.4;
constexpr int longestList = 200;
constexpr int mostPauseRows = 8;

// The states that may come first after the splash; ToMainMenu goes on from whichever of them it
// finds.
bool IsInMenus(const Game& game) {
    return game.IsIn<StateLanguageSelect>() || game.IsIn<StateMainMenu>() || game.IsIn<StateTitleMenu>();
}

/// Turns the tutorial's pages by tapping the top of the screen.
bool ThroughTutorial(Game& game) {
    // A ceiling, not the expected count: the loop stops as soon as the tutorial is left, so no tap
    // lands on the state after it.
    constexpr int mostPages = 12;
    const glm::vec2 top{game.Settings().size.x / 2.f, 20};
    for (int page = 0; page < mostPages && game.IsIn<StateTutorial>(); ++page) {
        game.Tap(top);
        game.RunFor(0.5);
    }
    return game.Reach<StateSelectSongSingleplayer>();
}

/// The song row that has the selection; unset when none has it.
Ref<SongMenuItem> SelectedRow() {
    const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
    // The selection may sit on an object inside the row, so the row is looked for upwards from it.
    return selected ? selected->GetComponentInParent<SongMenuItem>() : nullptr;
}

/// Whether the row shows that song, as its texts say.
bool ShowsSong(const SongMenuItem& row, const LevelDefinition& level) {
    // Two levels with the same list name look alike here, which is one reason why StartSong
    // compares the level id once the song has started.
    return std::ranges::any_of(
        row.Owner().GetComponentsInChildren<Engine::Text>(),
        [&](const Ref<Engine::Text>& text) { return text->String() == level.GetNameInList(); });
}

/// Whether the row that has the selection shows that song at that difficulty, as its texts say.
bool IsSelected(const LevelDefinition& level, Difficulty difficulty) {
    // The difficulty comes from the row's own field; only the song's name is read from the texts.
    const Ref<SongMenuItem> row = SelectedRow();
    return row && row->difficulty == difficulty && ShowsSong(*row, level);
}

/// Moves through the song list by that button until the row of the song has the selection.
bool FindSong(Game& game, const std::string& levelId,
              const std::function<bool(const LevelDefinition&)>& isFound,
              const std::function<void()>& moveDown, const std::string& what) {
    // Looked up before any button is pressed, so an unknown id gets its own message rather than a
    // long, vain search.
    const Ref<LevelDefinition> level = FindLevel(levelId);
    if (!level) {
        game.Fail(NoSuchLevel(levelId));
        return false;
    }
    // The test runs before the first move: a row that is already selected costs no input, and the
    // row reached by the 200th move is still examined before the search gives up.
    for (int moves = 0; !isFound(*level); ++moves) {
        // The state is checked on each pass as well, so that the moves stop once the song list is
        // no longer on screen.
        if (moves == longestList ||
            !(game.IsIn<StateSelectSongSingleplayer>() || game.IsIn<StateSelectSongMultiplayer>())) {
            game.Fail(fmt::format("The song list has no row for {}{}", levelId, what));
            return false;
        }
        moveDown();
        game.RunFor(listMoveSeconds);
    }
    return true;
}

/// Moves through the pause menu by that button until its way out has the selection.
bool SelectPauseQuit(Game& game, const std::function<void()>& moveDown) {
    // The row is recognised by its text in the game's current language, so the route depends
    // neither on the language chosen nor on the row's position.
    const std::string quit = ApplicationSession::Current().GetString("menu.quit");
    const auto isQuitSelected = [&] {
        const Ref<Engine::SceneObject> row = RemapInputHelper::GetCurrentSelectedObject();
        const Ref<Engine::Text> text = row ? row->GetComponentInChildren<Engine::Text>() : nullptr;
        return text && text->String() == quit;
    };
    for (int row = 0; row < mostPauseRows && !isQuitSelected(); ++row) {
        moveDown();
        game.RunFor(0.3);
    }
    // Asked again because the loop also ends when its moves are used up, and the last of them may
    // have landed on the right row.
    if (!isQuitSelected()) {
        game.Fail("The pause offers no way out of the song");
        return false;
    }
    return true;
}

// Valid only while the menu scene is loaded, since every link of this chain is dereferenced
// directly.
UIPlayerJoinMenu& JoinMenu() {
    return *MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>()->viewSongMenu->playerJoinMenu;
}

// Counts the players of the session, not the slots that the panel draws; without a session the
// count is 0.
int Joined() {
    const std::shared_ptr<GameSession>& session = GameSession::Current();
    return session ? std::ssize(session->Players()) : 0;
}

/// The multiplayer steps of difficulty, from the lowest.
constexpr Difficulty multiplayerSteps[] = {Difficulty::Beginner, Difficulty::Easy, Difficulty::Medium,
                                           Difficulty::Hard};

/// The step that the slot's label shows, or none while it shows no difficulty.
std::optional<int> ShownStep(int slot) {
    const Ref<Engine::Transform> label =
        JoinMenu().Slot(slot).Owner().Transform().Find("*/DifficultySetting Label");
    const Ref<Engine::Text> text = label ? label->Owner().GetComponent<Engine::Text>() : nullptr;
    if (!text)
        return std::nullopt;
    // The label is compared with the localised names in capitals. The result is an index into
    // multiplayerSteps, so a label for Medium gives 2.
    for (int step = 0; step < std::ssize(multiplayerSteps); ++step)
        if (text->String() == Globalizer::ToUpper(DifficultyHelper::GetLocalizedName(multiplayerSteps[step])))
            return step;
    return std::nullopt;
}

/// Steps the difficulty in the player's slot by the pad until the slot shows the one wanted.
bool ChooseDifficulty(Game& game, int playerIndex, int pad, Difficulty difficulty) {
    // The label changes once its switching animation has come round.
    constexpr double switchSeconds = 0.6;
    // The slot is asked for rather than taken to equal the player's index; a negative answer means
    // the player has none and ends in the failure below.
    const int slot = JoinMenu().GetSlotIndexFromPlayer(*GameSession::Current()->Players().at(playerIndex));
    // Hard gives 3. A difficulty outside the list gives 4, which no label can match, so the
    // attempt ends in the failure below.
    const int wanted = static_cast<int>(std::ranges::find(multiplayerSteps, difficulty) - multiplayerSteps);
    // The longest way, from Beginner to Hard, takes three pushes and a fourth pass that sees the
    // result; one pass is left over for a push that had no effect.
    for (int moves = 0; moves <= std::ssize(multiplayerSteps); ++moves) {
        const std::optional<int> shown = slot >= 0 ? ShownStep(slot) : std::nullopt;
        // Checked before each push, because outside the difficulty selection the same button could
        // act on something else.
        if (!shown || JoinMenu().GetSlotState(slot) != SlotState::DifficultySelection)
            break;
        if (*shown == wanted)
            return true;
        // The direction follows from the order of the steps: shown 0 and wanted 2 goes right,
        // shown 3 and wanted 1 goes left.
        game.Push(pad, *shown < wanted ? PadElement::DpadRight : PadElement::DpadLeft);
        game.RunFor(switchSeconds);
    }
    game.Fail(fmt::format("Player {} could not choose {} in the join panel", playerIndex + 1,
                          Engine::EnumName(difficulty)));
    return false;
}

} // namespace

bool ToMainMenu(Game& game) {
    game.Start();
    if (!game.RunUntil([&] { return IsInMenus(game); }, 30)) {
        game.Fail("The game did not get from the splash to the menus");
        return false;
    }
    game.RunFor(1);
    if (game.IsIn<StateTitleMenu>())
        game.ConfirmInto<StateLanguageSelect>();
    // The confirm is sent only when the main menu is not there yet; otherwise it would set off the
    // main menu's selected entry. This line alone decides the result, whichever states came
    // before.
    return game.IsIn<StateMainMenu>() || game.ConfirmInto<StateMainMenu>();
}

bool ToSongSelection(Game& game) {
    return ToMainMenu(game) && FromMainMenuToSongSelection(game);
}

bool FromMainMenuToSongSelection(Game& game) {
    // Pressed once, outside the loop, so that repeated Enter presses do not move the selection
    // further.
    game.Type(Key::DownArrow);
    // Enter is repeated for as long as the main menu stays, and the state is checked before each
    // press so that none is sent on purpose to the tutorial or the song list.
    for (int press = 0; press < 15 && game.IsIn<StateMainMenu>(); ++press) {
        game.Type(Key::Enter);
        game.RunFor(1);
    }
    if (game.IsIn<StateTutorial>())
        return ThroughTutorial(game);
    return game.Reach<StateSelectSongSingleplayer>();
}

// A row here stands for a song at one difficulty, so both must match; the split screen's list is
// searched by song alone.
bool SelectSong(Game& game, const std::string& levelId, Difficulty difficulty) {
    return FindSong(
        game, levelId, [&](const LevelDefinition& level) { return IsSelected(level, difficulty); },
        [&] { game.Type(Key::DownArrow); }, fmt::format(" at {}", Engine::EnumName(difficulty)));
}

bool StartSong(Game& game, const std::string& levelId, Difficulty difficulty) {
    if (!SelectSong(game, levelId, difficulty) || !game.ConfirmInto<StateGame>())
        return false;
    // The rows were matched by what they display, so the session is asked what was really started.
    const std::shared_ptr<GameSession>& session = GameSession::Current();
    if (session->levelDefinition->levelId != levelId ||
        session->FirstPlayer()->playerGameSession->Difficulty != difficulty) {
        game.Fail("The song list started another song than the row that was chosen");
        return false;
    }
    return true;
}

Ref<Player> WaitForSong(Game& game) {
    const std::vector<Ref<Player>> players = WaitForPlayers(game);
    return players.empty() ? nullptr : players.front();
}

std::vector<Ref<Player>> WaitForPlayers(Game& game) {
    const auto playing = [&]() -> std::vector<Ref<Player>> {
        // The cast gives null for any other state, which counts as not playing yet.
        const auto* state = dynamic_cast<StateGame*>(game.State());
        if (!state || state->Players().empty())
            return {};
        // One player whose music is not running makes the whole list empty, so the wait lasts
        // until all of them play.
        for (const Ref<Player>& player : state->Players())
            if (!player->musicHandler || !player->musicHandler->IsMusicPlaying())
                return {};
        return state->Players();
    };
    if (!game.RunUntil([&] { return !playing().empty(); }, 30)) {
        game.Fail("The song did not begin");
        return {};
    }
    // The list is read from the state again, as the wait only reports that the condition held.
    return playing();
}

bool QuitSong(Game& game) {
    return game.PressInto<StateGamePause>(Key::Escape) &&
           SelectPauseQuit(game, [&] { game.Type(Key::DownArrow); }) &&
           game.ConfirmInto<StateSelectSongSingleplayer>(30);
}

// Confirms only from the results; in any other state it returns false without pressing anything.
bool LeaveResults(Game& game) {
    return game.IsIn<StateGameResult>() && game.ConfirmInto<StateSelectSongSingleplayer>(30);
}

// Needs a padCount of at least 1, because the first pad does the pushing. An empty result
// therefore always means failure.
std::vector<int> ToMultiplayerSelection(Game& game, int padCount) {
    game.StartAt("multiplayer");
    std::vector<int> pads;
    while (std::ssize(pads) < padCount)
        pads.push_back(game.PlugPad());
    // A button that the menus leave alone.
    for (int pushes = 0; pushes < 300 && !game.IsIn<StateSelectSongMultiplayer>(); ++pushes) {
        // Up to 300 pushes at 0.1 seconds each give the menus about 30 seconds. Pushing the first
        // pad each time also keeps it the one used last.
        game.Push(pads.front(), PadElement::LeftStickButton);
        game.RunFor(0.1);
    }
    if (!game.Reach<StateSelectSongMultiplayer>())
        return {};
    // Exactly one player must be in already: the first pad's. IntoSplitScreenSong relies on this
    // and joins the others only.
    if (Joined() != 1) {
        game.Fail(fmt::format("The split screen's song selection began with {} players", Joined()));
        return {};
    }
    return pads;
}

bool Join(Game& game, int pad) {
    // Taken before the push, so that success means exactly one more player, say from 1 to 2, and
    // not merely that somebody is joined.
    const int before = Joined();
    game.Push(pad);
    game.RunFor(1);
    if (game.IsIn<StateSelectSongMultiplayer>() && Joined() == before + 1)
        return true;
    game.Fail(fmt::format("Pad {} did not join in the join panel", pad));
    return false;
}

bool StartMultiplayerSong(Game& game, const std::vector<int>& pads, const std::string& levelId,
                          const std::vector<Difficulty>& difficulties) {
    // The pads must not be empty, and difficulties needs an entry for each of them, as both are
    // indexed by player.
    const int first = pads.front();
    if (!FindSong(
            game, levelId,
            [](const LevelDefinition& level) {
                // The row's difficulty is ignored, since each player sets their own in the slot
                // afterwards.
                const Ref<SongMenuItem> row = SelectedRow();
                return row && ShowsSong(*row, level);
            },
            [&] { game.Push(first, PadElement::DpadDown); }, ""))
        return false;
    game.Push(first);
    game.RunFor(0.5);
    // Slot 0 moving on to the difficulty is the sign that the push took the song; without it the
    // pushes below would go to the list.
    if (JoinMenu().GetSlotState(0) != SlotState::DifficultySelection) {
        game.Fail("The split screen's song list did not take the first player's song");
        return false;
    }
    // Counts down so that the first player gets ready last: three pads go 2, 1, 0. The index is
    // signed because the loop ends at -1.
    for (int player = std::ssize(pads) - 1; player >= 0; --player) {
        if (!ChooseDifficulty(game, player, pads[player], difficulties[player]))
            return false;
        game.Push(pads[player]);
        game.RunFor(0.3);
    }
    if (!game.Reach<StateGame>())
        return false;
    const std::shared_ptr<GameSession>& session = GameSession::Current();
    // The menus' answers are checked against the session once more, with its players taken in the
    // order of the pads.
    bool isAsChosen = session->levelDefinition->levelId == levelId;
    for (std::size_t player = 0; player < pads.size(); ++player)
        isAsChosen = isAsChosen &&
                     session->Players().at(player)->playerGameSession->Difficulty == difficulties[player];
    if (!isAsChosen)
        game.Fail("The split screen started another song or difficulties than were chosen");
    return isAsChosen;
}

std::vector<int> IntoSplitScreenSong(Game& game, int players, const std::string& levelId,
                                     std::vector<Difficulty> difficulties) {
    if (!ToMainMenu(game))
        return {};
    const std::vector<int> pads = ToMultiplayerSelection(game, players);
    if (pads.empty())
        return {};
    // Starts at 1, as the first pad's player has joined on arrival.
    for (std::size_t pad = 1; pad < pads.size(); ++pad)
        if (!Join(game, pads[pad]))
            return {};
    // Fills up or cuts to one entry a pad: Hard alone with three pads becomes Hard, Easy, Easy.
    // StartMultiplayerSong indexes the list on that footing.
    difficulties.resize(pads.size(), Difficulty::Easy);
    return StartMultiplayerSong(game, pads, levelId, difficulties) ? pads : std::vector<int>{};
}

bool QuitSplitScreenSong(Game& game, int pad) {
    // The comma makes the result true once the last push is sent. It does not wait for the pause
    // to close, so a caller that needs the next state has to wait for it, as PauseAndQuit does.
    return game.PushInto<StateGamePause>(pad, PadElement::Start) &&
           SelectPauseQuit(game, [&] { game.Push(pad, PadElement::DpadDown); }) && (game.Push(pad), true);
}

bool LeaveMultiplayerResults(Game& game, int firstPad) {
    // Like LeaveResults, it sends nothing unless the results are showing.
    return game.IsIn<StateGameResult>() &&
           game.PushInto<StateSelectSongMultiplayer>(firstPad, PadElement::South, 30);
}

bool LeaveMultiplayerSelection(Game& game, int firstPad) {
    return game.PushInto<StateMainMenu>(firstPad, PadElement::East);
}

} // namespace Playtest::Route
