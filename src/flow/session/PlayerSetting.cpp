#include "flow/session/PlayerSetting.h"

#include "engine/core/Format.h"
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
    return playerIndex == 0 ? name : Engine::Format("{0} {1}", name, playerIndex + 1);
}

void PlayerSetting::SetDifficulty(Difficulty difficulty) {
    playerGameSession->Difficulty = difficulty;
}

bool PlayerSetting::ChangeDifficulty(int direction, bool isSingleplayer) {
    using Order = std::span<const Difficulty>;
    const Order order = isSingleplayer ? Order(orderSingleplayer) : Order(orderMultiplayer);
    const auto current = std::ranges::find(order, playerGameSession->Difficulty);
    const auto next = (current != order.end() ? current - order.begin() : -1) + direction;
    if (next < 0 || next >= std::ssize(order))
        return false;
    SetDifficulty(order[next]);
    return true;
}

} // namespace Vornhalt
