#include "app/CommandLine.h"
#include "audio/song/MusicHandler.h"
#include "engine/core/Memory.h"
#include "engine/host/Application.h"
#include "engine/input/Key.h"
#include "engine/render/draw/Graphics.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/LevelSceneDefinition.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Player.h"
#include "playtest/Catalogue.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"
#include "playtest/Route.h"
#include "support/FrameCost.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Playtest::Commands {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;
using Clock = std::chrono::steady_clock;

/// Song seconds of each timed stretch with one and with four players.
constexpr double playersSeconds = 30;
/// Where in the song a world's frames are drawn, as shares of its length.
constexpr double frameMoments[] = {0.3, 0.6, 0.9};
/// Each frame is drawn this many times and the least time kept; one draw takes up to a tenth of a second.
constexpr int frameDraws = 10;
/// Frames that a changed quality level is given to take hold.
constexpr int qualityFrames = 3;
/// Between two presses of a key that went unanswered, in game seconds.
constexpr double pressSeconds = 0.1;
/// How long a song may take to begin, in game seconds.
constexpr double longestWaitSeconds = 60;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The value below which that share of the values lies; the values are reordered.
double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    const auto nth = values.begin() + std::lround(share * (std::ssize(values) - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

/// How long a level's song is, in seconds; asked anew after each start, which replaces every asset.
double SongLength(const std::string& levelId) {
    return FindLevel(levelId)->Modes->EndTime;
}

/// The players of the song, once every one of them is ready.
std::vector<Ref<Player>> ReadyPlayers(const Game& game) {
    const auto* state = dynamic_cast<StateGame*>(game.State());
    if (!state || state->Players().empty())
        return {};
    for (const Ref<Player>& player : state->Players())
        if (!player->musicHandler)
            return {};
    return state->Players();
}

bool IsSongPlaying(const Game& game) {
    const std::vector<Ref<Player>> players = ReadyPlayers(game);
    return !players.empty() && players.front()->musicHandler->IsMusicPlaying();
}

double SongTime(const Game& game) {
    return ReadyPlayers(game).front()->musicHandler->PlaybackTime();
}

bool WaitForSong(Game& game) {
    if (game.RunUntil([&] { return IsSongPlaying(game); }, longestWaitSeconds))
        return true;
    game.Fail("The song did not begin");
    return false;
}

/// The updates of a stretch of song, each timed and its heap allocations counted.
class Updates {
public:
    explicit Updates(const BenchRequest& request) : request(request) {}

    /// Runs one frame, which is one update at 60 frames a second and one more for each touch in it, and adds
    /// what it cost.
    void Step(Game& game) {
        const double songBefore = SongTime(game);
        const std::optional<std::uint64_t> allocationsBefore = request.heapAllocations();
        const Clock::time_point start = Clock::now();
        game.Step();
        const double stepMilliseconds = MillisecondsSince(start);
        const std::optional<std::uint64_t> allocationsAfter = request.heapAllocations();
        milliseconds.push_back(stepMilliseconds);
        if (allocationsAfter)
            allocations.push_back(static_cast<double>(*allocationsAfter - *allocationsBefore));
        if (IsSongPlaying(game))
            songSeconds += SongTime(game) - songBefore;
    }

    double MedianMilliseconds() const { return Median(milliseconds); }
    double RealtimeFactor() const {
        return songSeconds / (std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / 1000);
    }
    double WorstRatio() const { return Percentile(milliseconds, 0.999) / MedianMilliseconds(); }
    std::optional<double> MedianAllocations() const {
        return allocations.empty() ? std::nullopt : std::optional(Median(allocations));
    }

private:
    const BenchRequest& request;
    std::vector<double> milliseconds;
    std::vector<double> allocations;
    double songSeconds = 0;
};

/// What one run of the benchmark found, each figure by its key.
using Figures = std::map<std::string, double>;

/// From the song list into the song, as a player starts it, and through the whole song by touch.
void PlayThroughTheMenus(Game& game, const std::string& levelId, const BenchRequest& request,
                         Figures& figures) {
    game.Restart();
    if (!Route::ToSongSelection(game) || !Route::SelectSong(game, levelId, Difficulty::Hard))
        return;
    // The list may still take no answer just after a move; the time runs from the press that it takes.
    Clock::time_point chosen;
    for (double waited = 0; waited < longestWaitSeconds && game.IsIn<StateSelectSongSingleplayer>();
         waited += pressSeconds) {
        chosen = Clock::now();
        game.Type(Engine::Key::Enter);
        game.RunFor(pressSeconds);
    }
    if (!game.RunUntil([&] { return !ReadyPlayers(game).empty(); }, longestWaitSeconds)) {
        game.Fail("The song did not get ready");
        return;
    }
    figures["songLoadMs"] = MillisecondsSince(chosen);
    if (!WaitForSong(game))
        return;

    Pilot pilot(game, *ReadyPlayers(game).front(), Hands::Touch, Pilot::onTime);
    Updates updates(request);
    const double longest = SongLength(levelId) + longestWaitSeconds;
    for (const double start = game.Host().Now(); IsSongPlaying(game); updates.Step(game)) {
        if (game.Host().Now() - start > longest) {
            game.Fail("The song did not end");
            return;
        }
        pilot.Act();
    }
    pilot.LetGo();
    figures["realtimeFactor"] = updates.RealtimeFactor();
    figures["worstUpdateRatio"] = updates.WorstRatio();
    if (const std::optional<double> allocations = updates.MedianAllocations())
        figures["allocationsPerUpdate"] = *allocations;
}

/// Starts the song straight away for that many players, all steered by the autopilot.
bool StartForPlayers(Game& game, const std::string& levelId, int players) {
    game.StartLevel({.levelId = levelId, .difficulty = Difficulty::Hard, .players = players});
    if (!WaitForSong(game))
        return false;
    for (const Ref<Player>& player : ReadyPlayers(game))
        player->autoPilot->isEnabled = true;
    return true;
}

/// Into the song through the menus, on a screen without touch: alone by keys, or in split screen from the
/// join panel with a pad for each player; the pilots of the players, none when the song did not begin.
std::vector<Pilot> PilotsThroughTheMenus(Game& game, const std::string& levelId, int players) {
    game.Restart();
    std::vector<Pilot> pilots;
    if (players == 1) {
        if (!Route::ToSongSelection(game) || !Route::StartSong(game, levelId, Difficulty::Hard))
            return pilots;
        if (const Ref<Player> player = Route::WaitForSong(game))
            pilots.emplace_back(game, *player, Hands::Buttons, Pilot::onTime);
        return pilots;
    }
    const std::vector<int> pads =
        Route::IntoSplitScreenSong(game, players, levelId, std::vector(players, Difficulty::Hard));
    const std::vector<Ref<Player>> playing =
        pads.empty() ? std::vector<Ref<Player>>{} : Route::WaitForPlayers(game);
    for (std::size_t player = 0; player < playing.size() && player < pads.size(); ++player)
        pilots.emplace_back(game, *playing[player], Hands::Pad, Pilot::onTime, pads[player]);
    return pilots;
}

/// The median update of the first stretch of the song for that many players, each playing it by its pilot;
/// zero when the song could not be played.
double MedianUpdate(Game& game, const std::string& levelId, const BenchRequest& request, int players) {
    // Pads play only where the screen takes no touch; one player plays by keys on the same screen.
    const bool isTouchScreen = std::exchange(game.Host().screen.isTouchScreen, false);
    std::vector<Pilot> pilots = PilotsThroughTheMenus(game, levelId, players);
    Updates updates(request);
    for (const double end = pilots.empty() ? 0 : SongTime(game) + playersSeconds;
         IsSongPlaying(game) && SongTime(game) < end;) {
        for (Pilot& pilot : pilots)
            pilot.Act();
        updates.Step(game);
    }
    for (Pilot& pilot : pilots)
        pilot.LetGo();
    game.Host().screen.isTouchScreen = isTouchScreen;
    return pilots.empty() ? 0 : updates.MedianMilliseconds();
}

struct WorldFrames {
    std::string levelId;
    std::vector<double> lowPasses;
    std::vector<double> highPasses;
    /// The reference pass, in milliseconds.
    std::vector<double> passMilliseconds;
    int mostDrawCalls = 0;
};

int QualityNamed(std::string_view name) {
    const auto levels = Engine::Quality::Levels();
    const auto found = std::ranges::find(levels, name, &Engine::QualityLevel::name);
    if (found == levels.end())
        throw std::runtime_error(fmt::format("The project has no quality level {}", name));
    return static_cast<int>(found - levels.begin());
}

/// A world's frames at the lowest and the highest quality, at a few moments of its level's song.
WorldFrames DrawWorld(Game& game, const std::string& levelId) {
    WorldFrames frames{.levelId = levelId};
    if (!StartForPlayers(game, levelId, 1))
        return frames;
    const double length = SongLength(levelId);
    const int low = QualityNamed("MobileLow");
    const int high = QualityNamed("MobileHigh");
    const int chosen = Engine::Quality::Index();
    for (const double share : frameMoments) {
        const double moment = share * length;
        game.RunUntil([&] { return !IsSongPlaying(game) || SongTime(game) >= moment; }, length);
        if (!IsSongPlaying(game))
            break;
        for (const auto& [quality, passes] :
             {std::pair(low, &frames.lowPasses), {high, &frames.highPasses}}) {
            Engine::Quality::Select(quality);
            game.Step(qualityFrames);
            const Testing::FrameCost cost = Testing::MeasureFrame([&] { game.Draw(); }, frameDraws);
            passes->push_back(cost.Passes());
            frames.passMilliseconds.push_back(cost.passMilliseconds);
            frames.mostDrawCalls = std::max(frames.mostDrawCalls, cost.drawCalls);
        }
    }
    Engine::Quality::Select(chosen);
    return frames;
}

/// The first offered level of each world that has a Hard chart.
std::vector<std::string> OneLevelOfEachWorld() {
    std::map<int, std::string> worlds;
    for (const Ref<LevelDefinition>& level : OfferedLevels())
        if (level->sceneDefinition && HasHardChart(*level))
            worlds.try_emplace(level->sceneDefinition->worldIndex, level->levelId);
    std::vector<std::string> levels;
    for (const auto& [world, levelId] : worlds)
        levels.push_back(levelId);
    return levels;
}

/// Draws the worlds of those levels and keeps the figures of the dearest at the lowest quality; gives its
/// level.
std::string DrawTheDearestWorld(Game& game, const std::vector<std::string>& levelIds, Figures& figures) {
    std::string dearest;
    double dearestPasses = 0;
    int mostDrawCalls = 0;
    for (const std::string& levelId : levelIds) {
        const WorldFrames frames = DrawWorld(game, levelId);
        mostDrawCalls = std::max(mostDrawCalls, frames.mostDrawCalls);
        if (frames.lowPasses.empty() || Median(frames.lowPasses) <= dearestPasses)
            continue;
        dearestPasses = Median(frames.lowPasses);
        dearest = levelId;
        figures["lowFramePasses"] = dearestPasses;
        figures["highFramePasses"] = Median(frames.highPasses);
        figures["passMs"] = Median(frames.passMilliseconds);
    }
    figures["drawCalls"] = mostDrawCalls;
    return dearest;
}

/// Program start to the first picture of the screen.
double FirstFrame(Game& game, const BenchRequest& request) {
    game.Start();
    game.Step();
    Engine::Graphics::CaptureScreen();
    return std::chrono::duration<double, std::milli>(Clock::now() - request.programStart).count();
}

/// Runs the program again, as `bench --first-frame 1` with the same set-up, and reads the figure from the
/// last line that it prints; empty when it could not be run or failed.
std::optional<double> FirstFrameOfAnotherStart(const BenchRequest& request) {
    std::vector<std::string> arguments{"tovrask-playtest", "bench", "--first-frame", "1"};
    arguments.insert(arguments.end(), request.setupArguments.begin(), request.setupArguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    const bool isStarted =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string printed;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(count));
    close(output[0]);
    int status = 0;
    if (!isStarted || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    constexpr std::string_view key = "\"firstFrameMs\":";
    const std::size_t found = printed.rfind(key);
    if (found == std::string::npos)
        return std::nullopt;
    return std::strtod(printed.c_str() + found + key.size(), nullptr);
}

/// The frames are judged against a reference pass of about 2.2 ms, which is what the software renderer takes
/// with eight threads: it draws on eight, whatever the machine has, unless told otherwise. Fresh starts of
/// the program are told so too.
void DrawOnEightThreads() {
    setenv("LP_NUM_THREADS", "8", 0);
}

double PeakMegabytes() {
    return static_cast<double>(Engine::Memory::PeakResident()) / (1024 * 1024);
}

} // namespace

Report FreshStarts(const BenchRequest& request, int& failures) {
    Report report;
    DrawOnEightThreads();
    std::vector<double> starts;
    failures = 0;
    for (int start = 0; start < request.firstFrames; ++start) {
        if (const std::optional<double> milliseconds = FirstFrameOfAnotherStart(request)) {
            starts.push_back(*milliseconds);
        } else {
            std::fprintf(stderr, "playtest: A fresh start of the program failed\n");
            ++failures;
        }
    }
    if (starts.empty())
        return report;
    const auto [least, most] = std::ranges::minmax(starts);
    return report.Raw("firstFrameMs", fmt::format("{:.0f}", Median(starts)))
        .Raw("leastFirstFrameMs", fmt::format("{:.0f}", least))
        .Raw("mostFirstFrameMs", fmt::format("{:.0f}", most))
        .Add("starts", std::ssize(starts));
}

Report Bench(Game& game, const BenchRequest& request) {
    DrawOnEightThreads();
    if (request.firstFrames == 1)
        return Report().Raw("firstFrameMs", fmt::format("{:.0f}", FirstFrame(game, request)));
    Report report;
    // Before anything that the game itself would not do at its start.
    const double firstFrameMs = FirstFrame(game, request);
    const std::string levelId = DensestHardChart(OfferedLevels());
    if (levelId.empty()) {
        game.Fail("No offered level has a Hard chart");
        return report;
    }
    report.Add("level", levelId).Add("runs", request.runs);
    Testing::TemporaryFolder referencePass;
    Testing::WriteReferencePass(referencePass);
    game.AddContent(referencePass.Path());

    std::map<std::string, std::vector<double>> runs;
    // The first run looks for the dearest world among all; the others draw only that one.
    std::vector<std::string> worlds = OneLevelOfEachWorld();
    for (int run = 0; run < request.runs; ++run) {
        Figures figures;
        PlayThroughTheMenus(game, levelId, request, figures);
        const double onePlayer = MedianUpdate(game, levelId, request, 1);
        const double fourPlayers = MedianUpdate(game, levelId, request, 4);
        if (onePlayer > 0 && fourPlayers > 0)
            figures["fourPlayerRatio"] = fourPlayers / onePlayer;
        if (const std::string dearest = DrawTheDearestWorld(game, worlds, figures); !dearest.empty())
            worlds = {dearest};
        for (const auto& [key, value] : figures)
            runs[key].push_back(value);
    }

    const auto add = [&](const char* key, int decimals) {
        if (runs.contains(key))
            report.Raw(key, fmt::format("{:.{}f}", Median(runs[key]), decimals));
    };
    add("realtimeFactor", 1);
    add("worstUpdateRatio", 2);
    add("fourPlayerRatio", 2);
    add("allocationsPerUpdate", 0);
    add("lowFramePasses", 2);
    add("highFramePasses", 2);
    add("passMs", 2);
    if (runs.contains("drawCalls"))
        report.Add("drawCalls", static_cast<int>(std::ranges::max(runs["drawCalls"])));
    report.Raw("firstFrameMs", fmt::format("{:.0f}", firstFrameMs));
    add("songLoadMs", 0);
    report.Raw("peakMb", fmt::format("{:.1f}", PeakMegabytes()));
    report.Add("dearestWorld", worlds.size() == 1 ? worlds.front() : "");
    return report;
}

} // namespace Playtest::Commands
