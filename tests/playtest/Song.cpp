#include "app/CommandLine.h"
#include "audio/song/MusicHandler.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/scoring/PlayerScore.h"
#include "playtest/Catalogue.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"
#include "playtest/Judgements.h"
#include "playtest/Route.h"
#include "services/profile/UserData.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/multiplayer/UIPlayerJoinMenu.h"
#include "ui/results/UIMultiplayerResult.h"
#include "ui/results/ViewGameResultsMultiplayer.h"
#include "ui/views/ViewSongMenu.h"
#include "world/camera/GameCamera.h"

#include <fstream>

namespace Playtest::Commands {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;

/// Song seconds between two pictures.
constexpr double shotSeconds = 5;
/// How long the split screen's results take to show every panel's place, in seconds.
constexpr double placesSeconds = 6;
/// How long the pause may take to come after a pad is pulled, and the song to come back after the resume.
constexpr double pauseSeconds = 5;

/// The song played by the pilots, one for each player, with a picture every few seconds.
class Performance {
public:
    Performance(Game& game, const SongRequest& request, const Player& first)
        : game(game),
          request(request),
          song(*first.musicHandler),
          longest(FindLevel(request.levelId)->Modes->EndTime + Route::songEndSeconds) {}

    /// One for each player, in the order in which they joined.
    std::vector<Pilot> pilots;

    /// Plays until the condition holds; false, and a failure, when the song ends first or takes too long.
    bool PlayUntil(const std::function<bool()>& isDone) {
        for (const double start = game.Host().Now(); !isDone();) {
            if (game.Host().Now() - start > longest || (game.IsIn<StateGameResult>() && !isDone())) {
                game.Fail("The song did not end");
                return false;
            }
            if (!game.IsIn<StateGame>()) {
                game.Step();
                continue;
            }
            const double frameSeconds = IsStallDue() ? request.stallSeconds : game.FrameSeconds();
            for (Pilot& pilot : pilots)
                pilot.Act(frameSeconds);
            if (!request.shots.empty() && song.PlaybackTime() >= nextShot)
                Photograph(fmt::format("{:03.0f}", std::exchange(nextShot, nextShot + shotSeconds)));
            game.StepFor(frameSeconds);
        }
        return true;
    }
    bool PlayToResults() {
        return PlayUntil([this] { return game.IsIn<StateGameResult>(); }) && (LetGo(), true);
    }
    /// Plays to the middle of the song, and lets go there.
    bool PlayToMiddle() {
        const double middle = FindLevel(request.levelId)->Modes->EndTime / 2;
        return PlayUntil([&] { return game.IsIn<StateGame>() && song.PlaybackTime() >= middle; }) &&
               (LetGo(), game.Step(), true);
    }
    void LetGo() {
        for (Pilot& pilot : pilots)
            pilot.LetGo();
    }
    void Photograph(const std::string& moment) const {
        if (!request.shots.empty())
            game.Photograph(request.shots / fmt::format("{}-{}-{}.png", request.levelId, Name(), moment));
    }

private:
    /// Whether the next frame is the stall that was asked for, once the song has reached its time.
    bool IsStallDue() {
        if (hasStalled || !request.stallAt || song.PlaybackTime() < *request.stallAt)
            return false;
        hasStalled = true;
        return true;
    }

    std::string Name() const {
        return request.players > 1 ? fmt::format("{}players", request.players)
                                   : std::string(Engine::EnumName(request.difficulty));
    }

    Game& game;
    const SongRequest& request;
    const MusicHandler& song;
    const double longest;
    double nextShot = 0;
    bool hasStalled = false;
};

/// A line a key: its song time in seconds, its name, and "down" or "up", in the order of their times. Notes
/// answered later than others are answered out of that order.
void WriteKeys(std::vector<Pilot::KeyChange> keys, const std::filesystem::path& file) {
    std::ranges::stable_sort(keys, {}, &Pilot::KeyChange::songTime);
    std::ofstream out(file);
    for (const auto& [songTime, key, isDown] : keys)
        out << fmt::format("{:.6f} {} {}\n", songTime, Engine::EnumName(key), isDown ? "down" : "up");
    if (!out)
        throw std::runtime_error("Cannot write " + file.string());
}

/// What the player's score says once its song is over.
Report Figures(const Player& player, const LevelDefinition& level) {
    const PlayerScore& score = player.PlayerScore();
    const Difficulty difficulty = player.playerSetting->playerGameSession->Difficulty;
    return Report()
        .Add("difficulty", Engine::EnumName(difficulty))
        .Add("notes", NoteCount(level, difficulty))
        .Add("judged", score.TotalPassedEvents)
        .Add("missed", score.TotalPassedEvents - score.TotalGoodEvents)
        .Add("percent", score.Percent())
        .Add("score", score.ScorePoints);
}

MenuSceneRoot& Menu() {
    return *MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>();
}

/// The places that the split screen's results show, panel for panel, which is player for player.
std::vector<std::string> ShownPlaces() {
    std::vector<std::string> places;
    for (const Ref<UIMultiplayerResult>& panel :
         Menu().viewGameResultsMultiplayer->Owner().GetComponentsInChildren<UIMultiplayerResult>()) {
        const Ref<Engine::Transform> text = panel->Transform().Find("*/PositionText");
        places.push_back(text ? text->Owner().GetComponent<Engine::Text>()->String() : "");
    }
    return places;
}

std::string StateName(const Game& game) {
    const Applications::ApplicationState* state = game.State();
    return state ? Engine::SimpleName(typeid(*state)) : "";
}

/// The join panel's slots, as their states.
std::string SlotStates() {
    std::vector<std::string> slots;
    const UIPlayerJoinMenu& panel = *Menu().viewSongMenu->playerJoinMenu;
    for (int slot = 0; slot < UIPlayerJoinMenu::slotCount; ++slot)
        slots.push_back(fmt::format("\"{}\"", Engine::EnumName(panel.GetSlotState(slot))));
    return fmt::format("[{}]", fmt::join(slots, ","));
}

/// The pause and the way out of it from the last player's pad, in the middle of the song: where it leads,
/// and who is still joined.
void PauseAndQuit(Game& game, Performance& performance, const std::vector<int>& pads, Report& report) {
    if (!Route::QuitSplitScreenSong(game, pads.back()))
        return;
    game.RunUntil([&] { return !game.IsIn<StateGamePause>(); }, 30);
    game.RunFor(1);
    performance.Photograph("quit");
    report.Add("after", StateName(game)).Add("joined", std::ssize(GameSession::Current()->Players()));
    if (game.IsIn<StateSelectSongMultiplayer>())
        report.Raw("slots", SlotStates());
}

/// Pulls the player's pad in the middle of the song and plugs it back; the song goes on from the pause.
bool UnplugMidway(Game& game, Performance& performance, std::vector<int>& pads, int player, Report& report) {
    if (!performance.PlayToMiddle())
        return false;
    int& pad = pads.at(player - 1);
    game.Host().Pads().Unplug(pad);
    const bool paused = game.RunUntil([&] { return game.IsIn<StateGamePause>(); }, pauseSeconds);
    report.Add("paused", paused);
    performance.Photograph("unplugged");
    pad = game.PlugPad();
    performance.pilots.at(player - 1).TakePad(pad);
    game.RunFor(0.5);
    // Resuming is the pause's first row, which has the selection.
    if (paused)
        game.Push(pads.front());
    const bool resumed = game.RunUntil([&] { return game.IsIn<StateGame>(); }, pauseSeconds);
    report.Add("resumed", resumed);
    if (!resumed)
        game.Fail("The song did not go on after the pad was plugged back");
    return resumed;
}

/// Back from the split screen to the main menu, and a song alone: what it shows of the split screen.
Report SongAlone(Game& game, const SongRequest& request, int firstPad) {
    Report report;
    if (!Route::LeaveMultiplayerSelection(game, firstPad) || !Route::FromMainMenuToSongSelection(game) ||
        !Route::StartSong(game, request.levelId, request.difficulty))
        return report;
    const Ref<Player> player = Route::WaitForSong(game);
    if (!player)
        return report;
    const auto clearCameras =
        std::ranges::count_if(Engine::FindAll<Engine::Camera>(),
                              [](const auto& camera) { return camera->Owner().Name() == "ClearCamera"; });
    const Engine::Rect viewport = player->gameCamera->Camera()->viewport;
    report.Add("players", std::ssize(Engine::FindAll<Player>()))
        .Add("huds", std::ssize(Engine::FindAll<PlayerHUD>()))
        .Add("clearCameras", clearCameras)
        .Add("wholeScreen",
             viewport.x == 0 && viewport.y == 0 && viewport.width == 1 && viewport.height == 1);
    const SongRequest alone{
        .levelId = request.levelId, .difficulty = request.difficulty, .shots = request.shots};
    Performance performance(game, alone, *player);
    performance.pilots.emplace_back(game, *player, Hands::Buttons, request.lateSeconds);
    performance.Photograph("alone");
    if (performance.PlayToResults())
        report.Add("percent", player->PlayerScore().Percent());
    Route::LeaveResults(game);
    return report;
}

/// Two to four players, each on a pad of its own, from the join panel to the results.
Report SplitScreenSong(Game& game, const SongRequest& request) {
    Report report;
    report.Add("level", request.levelId);
    std::vector<Difficulty> difficulties = request.difficulties;
    difficulties.resize(request.players, request.difficulty);
    std::vector<int> pads = Route::IntoSplitScreenSong(game, request.players, request.levelId, difficulties);
    if (pads.empty())
        return report;
    const std::vector<Ref<Player>> players = Route::WaitForPlayers(game);
    if (players.size() != pads.size()) {
        game.Fail(fmt::format("{} players joined and {} play", pads.size(), players.size()));
        return report;
    }

    Performance performance(game, request, *players.front());
    for (std::size_t player = 0; player < players.size(); ++player)
        performance.pilots.emplace_back(game, *players[player], request.hands, request.lateSeconds,
                                        pads[player]);
    const auto addPlayers = [&](const std::vector<std::string>& places) {
        std::vector<Report> figures;
        for (std::size_t player = 0; player < players.size(); ++player) {
            figures.push_back(Figures(*players[player], *FindLevel(request.levelId)));
            if (player < places.size())
                figures.back().Add("place", places[player]);
        }
        report.Raw("players", List(figures));
    };
    if (request.pausesAndQuits) {
        // What they played before the way out, which leaves nothing of the song.
        if (performance.PlayToMiddle()) {
            addPlayers({});
            PauseAndQuit(game, performance, pads, report);
        }
        return report;
    }
    if (request.unplugged > 0 && !UnplugMidway(game, performance, pads, request.unplugged, report))
        return report;
    if (!performance.PlayToResults())
        return report;
    game.RunFor(placesSeconds);
    performance.Photograph("results");
    addPlayers(ShownPlaces());
    if (!Route::LeaveMultiplayerResults(game, pads.front()))
        return report;
    if (request.thenAlone)
        report.Add("alone", SongAlone(game, request, pads.front()));
    return report;
}

} // namespace

Report Song(Game& game, const SongRequest& request) {
    if (request.players > 1)
        return SplitScreenSong(game, request);
    Report report;
    report.Add("level", request.levelId).Add("difficulty", Engine::EnumName(request.difficulty));
    const Ref<LevelDefinition> level = FindLevel(request.levelId);
    if (!level) {
        game.Fail(NoSuchLevel(request.levelId));
        return report;
    }
    report.Add("notes", NoteCount(*level, request.difficulty));
    if (request.startAt)
        game.StartLevel(
            {.levelId = request.levelId, .difficulty = request.difficulty, .startAt = request.startAt});
    else if (!Route::ToSongSelection(game) || !Route::StartSong(game, request.levelId, request.difficulty))
        return report;
    const Ref<Player> player = Route::WaitForSong(game);
    if (!player)
        return report;

    Performance performance(game, request, *player);
    performance.pilots.emplace_back(game, *player, request.hands, request.lateSeconds);
    std::vector<Pilot::KeyChange> keys;
    performance.pilots.back().LogKeysInto(keys);
    const JudgementLog judgements(player->Index());
    if (!performance.PlayToResults())
        return report;
    if (!request.judgements.empty())
        judgements.Write(request.judgements);
    if (!request.keys.empty())
        WriteKeys(keys, request.keys);

    const PlayerScore& score = player->PlayerScore();
    report.Add("judged", score.TotalPassedEvents)
        .Add("missed", score.TotalPassedEvents - score.TotalGoodEvents)
        .Add("percent", score.Percent())
        .Add("score", score.ScorePoints)
        .Add("perfect", score.perfectCount)
        .Add("great", score.greatCount)
        .Add("good", score.goodCount);
    if (!request.shots.empty()) {
        game.RunFor(2);
        performance.Photograph("results");
    }
    if (Route::LeaveResults(game))
        if (const auto saved =
                ApplicationSession::OnlineUserData().GetLevelScore(request.levelId, request.difficulty))
            report.Add("rating", saved->ratingIndex).Add("mostPoints", saved->levelMaxScore);
    return report;
}

} // namespace Playtest::Commands
