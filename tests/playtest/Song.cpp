#include "audio/song/MusicHandler.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGameResult.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerScore.h"
#include "playtest/Catalogue.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"
#include "playtest/Judgements.h"
#include "playtest/Route.h"

namespace Playtest::Commands {
namespace {

using namespace Vornhalt;
using namespace Vornhalt::Tovrask;

/// Song seconds between two pictures.
constexpr double shotSeconds = 5;

} // namespace

Report Song(Game& game, const SongRequest& request) {
    Report report;
    report.Add("level", request.levelId).Add("difficulty", Engine::EnumName(request.difficulty));
    const Ref<LevelDefinition> level = FindLevel(request.levelId);
    if (!level) {
        game.Fail("There is no level " + request.levelId);
        return report;
    }
    report.Add("notes", NoteCount(*level, request.difficulty));
    if (!Route::ToSongSelection(game) || !Route::StartSong(game, request.levelId, request.difficulty))
        return report;
    const Ref<Player> player = Route::WaitForSong(game);
    if (!player)
        return report;

    Pilot pilot(game, *player, request.hands, request.lateSeconds);
    const Ref<JudgementLog> judgements = JudgementLog::Watch(*player);
    const double longest = level->Modes->EndTime + Route::songEndSeconds;
    double nextShot = 0;
    bool hasStalled = !request.stallAt;
    for (const double start = game.Host().Now(); !game.IsIn<StateGameResult>();) {
        if (game.Host().Now() - start > longest) {
            game.Fail("The song did not end");
            return report;
        }
        if (!game.IsIn<StateGame>()) {
            game.Step();
            continue;
        }
        if (!request.shots.empty() && player->musicHandler->PlaybackTime() >= nextShot) {
            game.Photograph(request.shots / fmt::format("{}-{}-{:03.0f}.png", request.levelId,
                                                        Engine::EnumName(request.difficulty), nextShot));
            nextShot += shotSeconds;
        }
        if (!hasStalled && player->musicHandler->PlaybackTime() >= *request.stallAt) {
            hasStalled = true;
            pilot.Act(request.stallSeconds);
            game.StepFor(request.stallSeconds);
            continue;
        }
        pilot.Act();
        game.Step();
    }
    pilot.LetGo();
    if (!request.judgements.empty())
        judgements->Write(request.judgements);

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
        game.Photograph(request.shots / fmt::format("{}-{}-results.png", request.levelId,
                                                    Engine::EnumName(request.difficulty)));
    }
    Route::LeaveResults(game);
    return report;
}

} // namespace Playtest::Commands
