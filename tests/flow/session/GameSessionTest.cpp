/*
 * Checks how a session hands out its player slots, which close up when a player leaves, and how a
 * player's difficulty moves; a step that leads nowhere returns false and changes nothing.
 */
#include "flow/session/GameSession.h"

#include "gameplay/scoring/PlayerGameSession.h"
#include "support/InputTest.h"

namespace Vornhalt::Tovrask {
namespace {

using PlayerSlots = Testing::InputTest;

TEST_F(PlayerSlots, HoldFourPlayersWhoMoveUpWhenOneLeaves) {
    for (int i = 0; i < GameSession::MAX_PLAYERS; ++i)
        session->Join();
    EXPECT_THROW(session->Join(), std::logic_error);

    const auto third = session->Players()[2];
    session->Leave(session->Players()[1]);
    // Index 2 moves up to 1, and the number in the name counts from one, hence the 2 below.
    EXPECT_EQ(third->playerIndex, 1);
    EXPECT_EQ(third->MultiplayerName(), session->FirstPlayer()->MultiplayerName() + " 2");
    session->LeaveAll();
    EXPECT_FALSE(GameSession::Current()->FirstPlayer());
}

TEST_F(PlayerSlots, StepThroughTheDifficultiesOfTheirMode) {
    using enum Difficulty;
    const auto player = session->Join();
    // In single player a step down from Easy stays at Easy, otherwise it reaches Beginner. A
    // single player who is already on Beginner can still step up to Easy.
    const struct {
        Difficulty from;
        int direction;
        bool isSingleplayer;
        Difficulty to;
    } cases[] = {{Easy, -1, true, Easy}, {Easy, -1, false, Beginner}, {Medium, 1, true, Hard},
                 {Hard, 1, false, Hard}, {Beginner, 1, true, Easy},   {Beginner, -1, true, Beginner}};
    for (const auto& [from, direction, isSingleplayer, to] : cases) {
        player->SetDifficulty(from);
        EXPECT_EQ(player->ChangeDifficulty(direction, isSingleplayer), from != to);
        EXPECT_EQ(player->playerGameSession->Difficulty, to);
    }
}

} // namespace
} // namespace Vornhalt::Tovrask
