/*
 * Checks a player as a whole: its share of the screen, its points, its record of sections, and how
 * it is reset, sees a song out and is replaced. Start creates the players and the song, RunUpTo
 * and RunFor let time pass, and the state is then read from the player's parts or from Score().
 * The tests with two players make sure that what belongs to one does not reach the other.
 */
#include "support/PlayerTest.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/scoring/PlayerStatistics.h"
#include "world/camera/GameCamera.h"
#include "world/level/LayerUtil.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Tovrask {
namespace {

using Players = Testing::PlayerTest;

TEST_F(Players, AreSetUpEachWithTheirOwnLayerAndHalfOfTheScreen) {
    Start({}, 2);
    const Player& second = *players[1];
    EXPECT_EQ(second.Name(), "Player 1 remapId 1");
    EXPECT_EQ(second.steering->ship->Owner().layer, LayerUtil::PlayerLayer(1));
    // The viewport is in shares of the screen, so the second of two players begins halfway across.
    EXPECT_EQ(second.gameCamera->Camera()->viewport.x, 0.5f);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning), testing::IsEmpty());
}

TEST_F(Players, MultiplyPointsByTierAndBoost) {
    Start({});
    EXPECT_EQ(player->AddScoreAndModify(8), 8);
    Score().ScoreTier.LevelUpToMax();
    player->battleHandler->IsBoostActive = true;
    // The top tier multiplies by 4 and the boost by 2: 8 x 4 x 2 = 64. The call returns what it
    // added, so the total is 8 + 64 = 72.
    EXPECT_EQ(player->AddScoreAndModify(8), 64);
    EXPECT_EQ(Score().ScorePoints, 72);
}

TEST_F(Players, CountTheGraceAfterAMissInSongTime) {
    // Starting well into the song tells a moment on the song's clock, such as 21 + 2 = 23, from a
    // bare length of 2 seconds. The tolerance covers the frame in which the run stops.
    Start({.startsAt = 20});
    RunUpTo(21);
    const std::pair<Difficulty, double> graces[] = {
        {Difficulty::Easy, 2}, {Difficulty::Medium, 1}, {Difficulty::Hard, 0.5}, {Difficulty::Beginner, 1}};
    for (const auto& [difficulty, seconds] : graces) {
        player->playerSetting->SetDifficulty(difficulty);
        EXPECT_NEAR(player->GetGracePeriodUntilTime(), 21 + seconds, 0.05);
    }
}

TEST_F(Players, ShowAFullPercentFromTheStartOfTheirFirstSong) {
    Start({.notes = ListNote(2)});
    // No note has been judged yet, and none of none has to read as 100%, not 0%.
    EXPECT_EQ(player->playerHUD->PercentHUDCounter->String(), "100%");
}

TEST_F(Players, RecordSectionsOfOneKindAsOne) {
    // The List section is named again at 3, between the two notes, and Bounce begins at 5. Running
    // to 5.5 closes the List part, while Bounce is still being played and has no result yet.
    Start({"List, List 3, Bounce 5", ListNote(2) + ListNote(4)});
    RunUpTo(2);
    FingerDown(Mark(1));
    RunUpTo(5.5);
    const std::vector<ModeResult>& results = player->PlayerStatistics().ModeResults;
    ASSERT_EQ(results.size(), 1u);
    // The note at 2 is hit for 12 points and the one at 4 is left to pass: one hit of two, in a
    // single result.
    EXPECT_EQ(std::tuple(results[0].ModeScore, results[0].ActualEvents, results[0].MaxEvents),
              std::tuple(12, 1, 2));
}

TEST_F(Players, ResetToTheStartOfAnEmptyTrack) {
    Start({.notes = ListNote(2) + ListNote(4)});
    RunUpTo(2);
    FingerDown(Mark(1));
    // By now there are points, a ship under way, a note still to come and a running autopilot, so
    // that each check after the reset has something to undo.
    player->autoPilot->isEnabled = true;

    player->Reset(true);
    EXPECT_EQ(Score().ScorePoints, 12);
    EXPECT_EQ(player->walker->PosInSplineZ(), 0);
    EXPECT_TRUE(player->placePickups->GetActivePickups().empty());
    EXPECT_FALSE(player->autoPilot->isEnabled);
    EXPECT_FALSE(player->canvas->IsEnabled());
    // The argument says whether the points are kept: the reset with true left the 12, this one
    // clears them.
    player->Reset(false);
    EXPECT_EQ(Score().ScorePoints, 0);
}

TEST_F(Players, EndTheirOwnTunnelAtTheEndOfTheSong) {
    Start({}, 2);
    RunFor(1);
    // Reads the tunnel's material on the first chunk of that player's own track. Inactive objects
    // are searched too, so the tunnel is found even if it has been switched off. If both players
    // drew with one material, fading the first tunnel would show on the second as well.
    const auto tunnelAlpha = [](const Player& each) {
        Engine::Transform& chunk =
            each.walker->levelManager->GetChunkInstances()[0]->SceneObject()->Transform();
        const auto& tunnel = *chunk.Find("ChunkToblerone")
                                  ->Owner()
                                  .GetComponentInChildren<Engine::Renderer>(Engine::Inactive::Include);
        return tunnel.SharedMaterial()->GetColor("_color").a;
    };
    // The first, since the last player's track is also the one that the session knows.
    players[0]->SplineGeometryOutro();
    RunFor(2);
    EXPECT_EQ(tunnelAlpha(*players[0]), 0);
    EXPECT_GT(tunnelAlpha(*players[1]), 0);
}

TEST_F(Players, LeaveThePumpToThoseWhoReplaceThem) {
    Start({}, 2);
    const Ref<Player> old = player;
    CreatePlayers();
    // The reference does not keep the player alive: it turns empty once the old player is gone,
    // which the checks below depend on.
    ASSERT_FALSE(old);
    EXPECT_TRUE(Score().ScoreTier.OnPumpMeterNotMaxedAnymore);
    // The old camera's clean-up must not remove the handler that the new camera has put in its
    // place.
    EXPECT_TRUE(Score().ScoreTier.OnPumpMeterNotMaxedAnymore.IsOwnedBy(player->gameCamera.Get()));
    EXPECT_TRUE(player->canvas);
}

} // namespace
} // namespace Vornhalt::Tovrask
