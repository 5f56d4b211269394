/*
 * Plays songs through the menus, going round the offered levels, and measures live objects and
 * resident memory after each round. The first measure is the baseline, so that what is loaded once
 * does not count as growth. A step that fails ends the loop early, and growth is judged only when
 * all the songs asked for were played.
 */
#include "audio/song/MusicHandler.h"
#include "engine/core/Enum.h"
#include "engine/core/Memory.h"
#include "engine/scene/Object.h"
#include "flow/session/LevelDefinition.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGameResult.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/player/Player.h"
#include "playtest/Catalogue.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"
#include "playtest/Route.h"

namespace Playtest::Commands {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;
using Engine::Key;

/// Song seconds that a song which is quit is played before the pause.
constexpr double quitAfterSeconds = 20;
/// In one song out of so many the player quits, and after one out of so many played to the end replays it.
constexpr int quitEvery = 3;
// Counted over the entries, not over the songs that the player quits, which are never replayed.
constexpr int replayEvery = 4;

/// How one song of the marathon ends.
enum class Ending { Results, Quit };

struct Measure {
    int objects = 0;
    double residentMb = 0;

    /// What a song freed is no growth, even where the allocator keeps it for the next one.
    static Measure Now() {
        Engine::Memory::ReleaseFree();
        return {Engine::LiveObjectCount(), double(Engine::Memory::Resident()) / (1024 * 1024)};
    }
    Report Text() const {
        return Report().Add("objects", objects).Add("residentMb", std::round(residentMb * 10) / 10);
    }
};

// Rounded to one decimal: from 200 to 205 gives 2.5. Shrinking gives a negative figure, and a
// start of 0 gives 0 instead of a division by zero.
double GrowthPercent(double from, double to) {
    return from > 0 ? std::round((to - from) / from * 1000) / 10 : 0;
}

/// Plays the song that is starting with the pilot's fingers, to its results or, to quit it, for a while.
bool PlaySong(Game& game, const LevelDefinition& level, Ending ending) {
    const Ref<Player> player = Route::WaitForSong(game);
    if (!player)
        return false;
    Pilot pilot(game, *player, Hands::Touch, Pilot::onTime);
    const double longest =
        ending == Ending::Quit ? quitAfterSeconds : level.Modes->EndTime + Route::songEndSeconds;
    // Time is the host's, counted from when the song was found running. Running out of it is the
    // normal end for a song to be quit, and a failure for the other.
    for (const double start = game.Host().Now(); !game.IsIn<StateGameResult>(); game.Step()) {
        if (game.Host().Now() - start > longest)
            break;
        if (game.IsIn<StateGame>())
            pilot.Act();
    }
    // Events arrive with the next frame, so one step is run before the menus are used.
    pilot.LetGo();
    game.Step();
    if (ending == Ending::Quit)
        return Route::QuitSong(game);
    if (!game.IsIn<StateGameResult>()) {
        game.Fail("The song " + level.levelId + " did not end");
        return false;
    }
    return true;
}

} // namespace

Report Marathon(Game& game, const MarathonRequest& request) {
    const std::vector<Ref<LevelDefinition>> levels = OfferedLevels();
    Report report;
    if (levels.empty() || !Route::ToSongSelection(game)) {
        game.Fail("There is no song to play");
        return report;
    }
    std::vector<Report> rounds;
    std::optional<Measure> afterFirstRound;
    Measure last;
    int songs = 0;
    int replays = 0;
    int quits = 0;
    // An entry is one pick of a level; a replay adds a song but no entry, so the two counts drift
    // apart.
    for (int entry = 0; songs < request.songs; ++entry) {
        const int round = entry / std::ssize(levels);
        const LevelDefinition& level = *levels[entry % levels.size()];
        const std::vector<Difficulty>& difficulties = level.availableDifficultiesMobile;
        // Each round moves on to the level's next difficulty and wraps round: with three of them,
        // round 4 takes index 1.
        const Difficulty difficulty = difficulties[round % difficulties.size()];
        if (!Route::StartSong(game, level.levelId, difficulty))
            break;
        // Entries 2, 5 and 8 are quit. Entry 8 would also be due for a replay, but quitting comes
        // first.
        const Ending ending = entry % quitEvery == quitEvery - 1 ? Ending::Quit : Ending::Results;
        bool isPlayed = PlaySong(game, level, ending);
        ++songs;
        quits += ending == Ending::Quit;
        // The last condition keeps a replay from going past the number of songs asked for.
        if (isPlayed && ending == Ending::Results && entry % replayEvery == 0 && songs < request.songs) {
            isPlayed = game.PressInto<StateGame>(Key::R, 30) && PlaySong(game, level, Ending::Results);
            ++songs;
            ++replays;
        }
        if (!isPlayed || (game.IsIn<StateGameResult>() && !Route::LeaveResults(game)))
            break;
        const bool isRoundOver = entry % levels.size() == levels.size() - 1;
        // The last song is measured even in the middle of a round. If the first round was never
        // finished, that measure is also the baseline and the growth is 0.
        if (isRoundOver || songs == request.songs) {
            game.RunFor(2);
            last = Measure::Now();
            rounds.push_back(last.Text().Add("songs", songs));
            if (!afterFirstRound)
                afterFirstRound = last;
        }
    }
    report.Add("songs", songs).Add("replays", replays).Add("quits", quits).Raw("rounds", List(rounds));
    if (songs < request.songs || !afterFirstRound)
        return report;
    const double objectGrowth = GrowthPercent(afterFirstRound->objects, last.objects);
    const double memoryGrowth = GrowthPercent(afterFirstRound->residentMb, last.residentMb);
    report.Add("objectGrowthPercent", objectGrowth).Add("memoryGrowthPercent", memoryGrowth);
    // Growth that just equals the limit fails too: from 1000 to 1050 objects is 5 %, too much for
    // a limit of 5.
    if (objectGrowth >= request.mostGrowthPercent || memoryGrowth >= request.mostGrowthPercent)
        game.Fail(fmt::format("After the first round the objects grew by {} % and the memory by {} %",
                              objectGrowth, memoryGrowth));
    return report;
}

} // namespace Playtest::Commands
