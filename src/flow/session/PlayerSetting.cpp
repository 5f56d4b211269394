/*
 * Ties a player slot to the platform and to its own score session. Colour and name are looked up
 * at each call and not kept here. The difficulty is held in the PlayerGameSession that the
 * constructor makes, so replacing that object replaces the difficulty too.
 */
#include "flow/session/PlayerSetting.h"

#include "engine/core/Format.h"
#include "flow/session/GlobalSettings.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/scoring/PlayerGameSession.h"

#include <algorithm>
#include <span>

namespace Vornhalt {
namespace {

constexpr std::array orderMultiplayer{Difficulty::Beginner, Difficulty::Easy, Difficulty::Medium,
                                      Difficulty::Hard};
constexpr std::array orderSingleplayer{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};

} // namespace

PlayerSetting::PlayerSetting(int playerIndex)
    : playerIndex(playerIndex), playerGameSession(std::make_shared<PlayerGameSession>()) {}

Color PlayerSetting::PlayerColor() const {
    return ApplicationSession::Current().GameSystem().GetPlayerColor(playerIndex);
}

std::string PlayerSetting::MultiplayerName() const {
    const std::string name = ApplicationSession::OnlinePlayerName();
    // Slots count from zero but names from one, so slot 0 gets the bare name and slot 1 the name
    // followed by 2.
    return playerIndex == 0 ? name : Engine::Format("{0} {1}", name, playerIndex + 1);
}

void PlayerSetting::SetDifficulty(Difficulty difficulty) {
    playerGameSession->Difficulty = difficulty;
}

bool PlayerSetting::ChangeDifficulty(int direction, bool isSingleplayer) {
    using Order = std::span<const Difficulty>;
    const Order order = isSingleplayer ? Order(orderSingleplayer) : Order(orderMultiplayer);
    const auto current = std::ranges::find(order, playerGameSession->Difficulty);
    // A difficulty that the mode lacks counts as place -1. Beginner in single player thus steps up
    // to 0, which is Easy, and down to -2, which is refused. Hard stepped up gives 3, past the
    // last place, and is refused too.
    const auto next = (current != order.end() ? current - order.begin() : -1) + direction;
    if (next < 0 || next >= std::ssize(order))
        return false;
    SetDifficulty(order[next]);
    return true;
}

std::string PlayerSetting::ToString() const {
    const Color color = PlayerColor();
    return Engine::Format(
        "[PlayerSetting: PlayerColor={0}, playerIndex={1}, inverseY={2}, playerGameSession={3}]",
        Engine::Format("({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a), playerIndex,
        Tovrask::GlobalSettings::Live().GetIsControlsInverted(), "PlayerGameSession");
}

} // namespace Vornhalt
