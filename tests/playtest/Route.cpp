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
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTitleMenu.h"
#include "flow/states/menu/StateTutorial.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "input/RemapInputHelper.h"
#include "playtest/Game.h"
#include "ui/songs/SongMenuItem.h"

namespace Playtest::Route {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;
using Engine::Key;

/// Longer than the list's own pause between two moves.
constexpr double listMoveSeconds = 0.4;
constexpr int longestList = 200;
constexpr int mostPauseRows = 8;

bool IsInMenus(const Game& game) {
    return game.IsIn<StateLanguageSelect>() || game.IsIn<StateMainMenu>() || game.IsIn<StateTitleMenu>();
}

/// Turns the tutorial's pages by tapping the top of the screen.
bool ThroughTutorial(Game& game) {
    constexpr int mostPages = 12;
    const glm::vec2 top{game.Settings().size.x / 2.f, 20};
    for (int page = 0; page < mostPages && game.IsIn<StateTutorial>(); ++page) {
        game.Tap(top);
        game.RunFor(0.5);
    }
    return game.Reach<StateSelectSongSingleplayer>();
}

/// Whether the row that has the selection shows that song at that difficulty, as its texts say.
bool IsSelected(const LevelDefinition& level, Difficulty difficulty) {
    const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
    const Ref<SongMenuItem> row = selected ? selected->GetComponentInParent<SongMenuItem>() : nullptr;
    if (!row || row->difficulty != difficulty)
        return false;
    return std::ranges::any_of(
        row->Owner().GetComponentsInChildren<Engine::Text>(),
        [&](const Ref<Engine::Text>& text) { return text->String() == level.GetNameInList(); });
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
    return game.IsIn<StateMainMenu>() || game.ConfirmInto<StateMainMenu>();
}

bool ToSongSelection(Game& game) {
    if (!ToMainMenu(game))
        return false;
    game.Type(Key::DownArrow);
    for (int press = 0; press < 15 && game.IsIn<StateMainMenu>(); ++press) {
        game.Type(Key::Enter);
        game.RunFor(1);
    }
    if (game.IsIn<StateTutorial>())
        return ThroughTutorial(game);
    return game.Reach<StateSelectSongSingleplayer>();
}

bool SelectSong(Game& game, const std::string& levelId, Difficulty difficulty) {
    const Ref<LevelDefinition> level = Engine::Assets::Find<LevelDefinition>("levels/" + levelId);
    if (!level) {
        game.Fail("There is no level " + levelId);
        return false;
    }
    for (int moves = 0; !IsSelected(*level, difficulty); ++moves) {
        if (moves == longestList || !game.IsIn<StateSelectSongSingleplayer>()) {
            game.Fail(
                fmt::format("The song list has no row for {} at {}", levelId, Engine::EnumName(difficulty)));
            return false;
        }
        game.Type(Key::DownArrow);
        game.RunFor(listMoveSeconds);
    }
    return true;
}

bool StartSong(Game& game, const std::string& levelId, Difficulty difficulty) {
    if (!SelectSong(game, levelId, difficulty) || !game.ConfirmInto<StateGame>())
        return false;
    const std::shared_ptr<GameSession>& session = GameSession::Current();
    if (session->levelDefinition->levelId != levelId ||
        session->FirstPlayer()->playerGameSession->Difficulty != difficulty) {
        game.Fail("The song list started another song than the row that was chosen");
        return false;
    }
    return true;
}

Ref<Player> WaitForSong(Game& game) {
    const auto playing = [&]() -> Ref<Player> {
        const auto* state = dynamic_cast<StateGame*>(game.State());
        if (!state || state->Players().empty())
            return nullptr;
        const Ref<Player>& player = state->Players().front();
        return player->musicHandler && player->musicHandler->IsMusicPlaying() ? player : nullptr;
    };
    if (!game.RunUntil([&] { return playing() != nullptr; }, 30)) {
        game.Fail("The song did not begin");
        return nullptr;
    }
    return playing();
}

bool QuitSong(Game& game) {
    if (!game.PressInto<StateGamePause>(Key::Escape))
        return false;
    const std::string quit = ApplicationSession::Current().GetString("menu.quit");
    const auto isQuitSelected = [&] {
        const Ref<Engine::SceneObject> row = RemapInputHelper::GetCurrentSelectedObject();
        const Ref<Engine::Text> text = row ? row->GetComponentInChildren<Engine::Text>() : nullptr;
        return text && text->String() == quit;
    };
    for (int row = 0; row < mostPauseRows && !isQuitSelected(); ++row) {
        game.Type(Key::DownArrow);
        game.RunFor(0.3);
    }
    if (!isQuitSelected()) {
        game.Fail("The pause offers no way out of the song");
        return false;
    }
    return game.ConfirmInto<StateSelectSongSingleplayer>(30);
}

bool LeaveResults(Game& game) {
    return game.IsIn<StateGameResult>() && game.ConfirmInto<StateSelectSongSingleplayer>(30);
}

} // namespace Playtest::Route
